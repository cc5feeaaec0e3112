/*
 * Holds back all reveals until the map-wide tutorial ends, then lets purchases through one zone at
 * a time.
 */
#include "Game/Economy/Level4.h"

#include "IdleGame/LevelBuyZone.h"
#include "IdleGame/RoomBuyZone.h"

void Level4::Reflect(Engine::Reflector& r) {
    UnlockableMapZone::Reflect(r);
    _tutorialCompletion.Reflect(r);
}

void Level4::OnEnable() {
    UnlockableMapZone::OnEnable();
    _tutorialCompletion.Listen([this] { OnGloalTutorialCompleted(); });
}

void Level4::OnDisable() {
    UnlockableMapZone::OnDisable();
    _tutorialCompletion.Stop();
}

void Level4::Unlock(Brenvik::IdleGame::BuyZonePresenter* zone) {
    // The null test matters when `Room` is empty: the tutorial's own call passes null, which would
    // otherwise match it and reveal nothing.
    const bool isRoom = zone && zone == Room.Get();
    if (!_isFourthLevelOpened || isRoom) return;
    if (RevealFirstHidden() && _isFirst) {
        RevealFirstHidden();
        _isFirst = false;
    }
}

void Level4::OnGloalTutorialCompleted() {
    if (Brenvik::IdleGame::LevelBuyZone* next = NextLevel.Get()) next->Object().SetActive(true);
    // Must precede `Unlock`, which returns early while this is false.
    _isFourthLevelOpened = true;
    Unlock(nullptr);
}
