#pragma once
// Level 3, the offices: reveals its zones two at a time, every second purchase.
#include "Game/Guidance/CompletionLink.h"
#include "IdleGame/UnlockableMapZone.h"

/// Counts purchases in `Counter`; at two or more it reveals two hidden zones and, when a third is
/// still hidden, starts counting again from 0. Buying the room sets the count to 1 first, so the room
/// reveals two zones by itself. The end of the map-wide tutorial counts as two purchases.
class Level3 : public Brenvik::IdleGame::UnlockableMapZone {
public:
    static constexpr const char* TypeName = "Level3";
    static constexpr int RevealedTogether = 2;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    using UnlockableMapZone::Unlock;
    void Unlock(Brenvik::IdleGame::BuyZonePresenter* zone) override;
    void UnlockNextLevel(Brenvik::IdleGame::BuyZonePresenter* zone) override;
    void OnGloalTutorialCompleted();

private:
    CompletionLink _tutorialCompletion;
};
