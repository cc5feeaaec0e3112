#pragma once
// Level 2, the canteen: the end of the map-wide tutorial reveals four zones at once, and from the
// fourth purchase after it each purchase reveals one more.
#include "Game/Economy/Level1.h"

class Level2 : public Level1 {
public:
    static constexpr const char* TypeName = "Level2";

    /// Zones revealed at once when the map-wide tutorial ends, and purchases after it that reveal nothing.
    static constexpr int RevealedAtOnce = 4;

    using UnlockableMapZone::Unlock;
    void Unlock(Brenvik::IdleGame::BuyZonePresenter* zone) override;
    void OnGloalTutorialCompleted() override;

private:
    int _counter = 0;
};
