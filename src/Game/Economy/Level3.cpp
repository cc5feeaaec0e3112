#include "Game/Economy/Level3.h"

#include "IdleGame/NormalBuyZonePresenter.h"

void Level3::Reflect(Engine::Reflector& r) {
    UnlockableMapZone::Reflect(r);
    _tutorialCompletion.Reflect(r);
}

void Level3::OnEnable() {
    UnlockableMapZone::OnEnable();
    _tutorialCompletion.Listen([this] { OnGloalTutorialCompleted(); });
}

void Level3::OnDisable() {
    UnlockableMapZone::OnDisable();
    _tutorialCompletion.Stop();
}

void Level3::Unlock(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) {
    // "Two or more", not "exactly two": the tutorial's end adds two at once, and a purchase made
    // before it would otherwise step the count past two for good.
    if (++Counter < RevealedTogether) return;
    int revealed = 0;
    for (auto& zone : BuyZones) {
        Brenvik::IdleGame::NormalBuyZonePresenter* z = zone.Get();
        if (!z || z->Object().ActiveSelf()) continue;
        if (revealed == RevealedTogether) {
            Counter = 0;
            return;
        }
        AnimationScale(z->Node());
        ++revealed;
    }
}

void Level3::UnlockNextLevel(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) {
    ForceUnlockNextZones();
}

void Level3::OnGloalTutorialCompleted() {
    ++Counter;
    Unlock(nullptr);
}
