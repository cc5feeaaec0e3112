#pragma once
// Level 8, the yard: the last level; its zones stand in view from the moment it opens.
#include "IdleGame/UnlockableMapZone.h"

class Level8 : public Brenvik::IdleGame::UnlockableMapZone {
public:
    static constexpr const char* TypeName = "Level8";

    using UnlockableMapZone::Unlock;
    void Unlock(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) override {}
    void UnlockNextLevel(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) override {}
};
