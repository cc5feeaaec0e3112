#pragma once
// Level 4, cell block A: nothing is revealed before the map-wide tutorial ends; its end reveals two
// zones and shows the next level's zone, and each later purchase of a level zone reveals one.
#include "Game/Guidance/CompletionLink.h"
#include "IdleGame/UnlockableMapZone.h"

class Level4 : public Brenvik::IdleGame::UnlockableMapZone {
public:
    static constexpr const char* TypeName = "Level4";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    using UnlockableMapZone::Unlock;
    /// The room's purchase never reveals a zone.
    void Unlock(Brenvik::IdleGame::BuyZonePresenter* zone) override;
    void UnlockNextLevel(Brenvik::IdleGame::BuyZonePresenter* /*zone*/) override {}
    void OnGloalTutorialCompleted();

private:
    bool _isFirst = true;
    bool _isFourthLevelOpened = false;
    CompletionLink _tutorialCompletion;
};
