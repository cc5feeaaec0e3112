#pragma once
// Level 5, the library: each purchase reveals the next hidden zone, the first one two.
#include "IdleGame/UnlockableMapZone.h"

class Level5 : public Brenvik::IdleGame::UnlockableMapZone {
public:
    static constexpr const char* TypeName = "Level5";

    using UnlockableMapZone::Unlock;
    void Unlock(Brenvik::IdleGame::BuyZonePresenter* zone) override;
    void UnlockNextLevel(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) override { ForceUnlockNextZones(); }

protected:
    /// One hidden zone, and on the first reveal the one after it too.
    void RevealNext();

    /// Cleared by the first reveal that finds a hidden zone.
    bool _isFirst = true;
};
