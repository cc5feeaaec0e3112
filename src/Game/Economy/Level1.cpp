/*
 * Subscribes to the end of the map-wide tutorial while enabled and drops the subscription on
 * disable. Purchases made before that end reveal nothing.
 */
#include "Game/Economy/Level1.h"

#include "IdleGame/TrashZone.h"

void Level1::Reflect(Engine::Reflector& r) {
    UnlockableMapZone::Reflect(r);
    r.Field("_trashZone", _trashZone);
    _tutorialCompletion.Reflect(r);
}

void Level1::OnEnable() {
    UnlockableMapZone::OnEnable();
    _tutorialCompletion.Listen([this] { OnGloalTutorialCompleted(); });
}

void Level1::OnDisable() {
    UnlockableMapZone::OnDisable();
    _tutorialCompletion.Stop();
}

void Level1::Unlock(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) {
    if (_isFourthLevelOpened) RevealFirstHidden();
}

// Runs even if the tutorial has not ended, since `_isFourthLevelOpened` is not consulted here.
void Level1::UnlockNextLevel(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) {
    ForceUnlockNextZones();
    PopInTrashZone();
}

void Level1::OnGloalTutorialCompleted() {
    _isFourthLevelOpened = true;
    RevealFirstHidden();
}

void Level1::PopInTrashZone() {
    // A level without a trash zone skips the animation.
    if (Brenvik::IdleGame::TrashZone* trash = _trashZone.Get()) AnimationScale(trash->Node());
}
