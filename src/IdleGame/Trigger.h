#pragma once
// A volume that admits one occupant at a time, the player or one assistant.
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
    bool IsTrigger() const { return _playerCollision || _assistantCollision; }
    /// The registered occupant is the player (during `Enter` and `Stay`; no longer during `Exit`).
    bool HoldsPlayer() const { return static_cast<bool>(_playerCollision); }

    void Awake() override;
    void OnVolumeEnter(Engine::Volume& other) override;
    void OnVolumeStay(Engine::Volume& other) override;
    void OnVolumeExit(Engine::Volume& other) override;

private:
    Engine::Ref<Engine::Volume> _collider;
    Engine::Ref<PlayerCollision> _playerCollision;
    Engine::Ref<AssistantCollision> _assistantCollision;
};

}  // namespace Brenvik::IdleGame
