#pragma once
// Level 1, the arrival hall: after the map-wide tutorial, each purchase reveals the next zone.
#include "Engine/Core/Ref.h"
#include "Game/Guidance/CompletionLink.h"
#include "IdleGame/UnlockableMapZone.h"

namespace Brenvik::IdleGame {
class TrashZone;
}

/// Reveals one hidden zone per purchase once the map-wide tutorial is over (and one when it ends);
/// when the next level opens, unlocks `NextZones` and pops the trash zone in.
class Level1 : public Brenvik::IdleGame::UnlockableMapZone {
public:
    static constexpr const char* TypeName = "Level1";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    using UnlockableMapZone::Unlock;
    void Unlock(Brenvik::IdleGame::BuyZonePresenter* zone) override;
    void UnlockNextLevel(Brenvik::IdleGame::BuyZonePresenter* zone) override;
    /// The answer to the map-wide tutorial's completion.
    virtual void OnGloalTutorialCompleted();

protected:
    /// Pops the trash zone in, if the level has one.
    void PopInTrashZone();

    Engine::Ref<Brenvik::IdleGame::TrashZone> _trashZone;
    bool _isFourthLevelOpened = false;
    CompletionLink _tutorialCompletion;
};
