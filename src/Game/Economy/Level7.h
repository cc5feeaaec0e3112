#pragma once
// Level 7, the workshop: as level 6, but buying the next level unlocks nothing more here.
#include "Game/Economy/Level6.h"

class Level7 : public Level6 {
public:
    static constexpr const char* TypeName = "Level7";

    void UnlockNextLevel(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) override {}
};
