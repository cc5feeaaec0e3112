#pragma once
// The physics-step mover of the player: it moves the agent directly by the joystick.
#include <glm/vec2.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Core/Ref.h"
#include "Game/Player/Mover.h"

namespace Assets::Source::Player {

/// Each physics step moves the agent by the joystick vector times `Speed` (on the mesh, ignoring
/// the agent's speed and not turning the input by 45 degrees) and turns the body `Smooth` of the way
/// towards that step; raises `Runnig` after a move and `Stoped` while the joystick is at rest.
class PlayerMover : public Stickmans::Mover {
public:
    static constexpr const char* TypeName = "PlayerMover";
    /// Units moved per physics step at full deflection.
    static constexpr float Speed = 0.13f;
    /// The part of the way the body turns towards the step, per physics step.
    static constexpr float Smooth = 0.2f;

    /// The joystick is at rest (`isEmptyHand`).
    Engine::Event<bool> Stoped;
    /// The agent moved (the joystick's direction, `isEmptyHand`).
    Engine::Event<glm::vec2, bool> Runnig;

    void Reflect(Engine::Reflector& r) override {
        r.Field("_joystick", _joystick);
        r.Field("_agent", _agent);
    }
    void FixedUpdate() override;

    Engine::NavAgent* Agent() const { return _agent.Get(); }

private:
    Engine::Ref<Engine::Joystick> _joystick;
    Engine::Ref<Engine::NavAgent> _agent;
};

}  // namespace Assets::Source::Player
