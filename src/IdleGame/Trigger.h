#pragma once
// A volume that admits one occupant at a time, the player or one assistant (or, set so, counts
// every carrier inside).
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/AssistantCollision.h"
#include "IdleGame/PlayerCollision.h"

namespace Engine {
class Volume;
}

namespace Brenvik::IdleGame {

/// Turns the overlap reports of its own volume (made a trigger volume when the component is created)
/// into `Enter`, `Stay` and `Exit` for one occupant: the first body carrying a PlayerCollision, or
/// else an AssistantCollision, that enters while nobody is registered. A second visitor is ignored
/// entirely, also after the first has left: it is registered only when it enters again.
///
/// With `_everyCarrier` set, every carrier inside counts instead: `Enter` when the first arrives,
/// `Stay` once each physics step while any is inside, `Exit` when the last has left. A carrier that
/// vanishes inside (destroyed, switched off) counts as gone. A floor that a player and an assistant
/// may share (the shower's) needs it: there the second carrier must not be forgotten.
class Trigger : public Engine::Component {
public:
    static constexpr const char* TypeName = "Trigger";

    /// The occupant arrived.
    Engine::Event<> Enter;
    /// The occupant is still inside (each physics step).
    Engine::Event<> Stay;
    /// The occupant left.
    Engine::Event<> Exit;

    /// An occupant is registered. A registered body that was destroyed counts as none.
    bool IsTrigger() const;
    /// The registered occupant is the player (during `Enter` and `Stay`; no longer during `Exit`).
    bool HoldsPlayer() const;
    /// Carriers inside: 0 or 1, or any number with `_everyCarrier`.
    int Occupants() const;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnVolumeEnter(Engine::Volume& other) override;
    void OnVolumeStay(Engine::Volume& other) override;
    void OnVolumeExit(Engine::Volume& other) override;

private:
    static bool IsCarrier(const Engine::Volume& body);
    void ForgetGone();

    bool _everyCarrier = false;
    std::vector<Engine::Ref<Engine::Volume>> _carriers;
    Engine::Ref<Engine::Volume> _collider;
    Engine::Ref<PlayerCollision> _playerCollision;
    Engine::Ref<AssistantCollision> _assistantCollision;
};

}  // namespace Brenvik::IdleGame
