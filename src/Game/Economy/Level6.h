#pragma once
// Level 6, the infirmary: its first purchase also brings the next level's zone into view.
#include "Game/Economy/Level5.h"

class Level6 : public Level5 {
public:
    static constexpr const char* TypeName = "Level6";

    using UnlockableMapZone::Unlock;
    void Unlock(Brenvik::IdleGame::BuyZonePresenter* zone) override;
};
