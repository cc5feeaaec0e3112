#pragma once
// The base of the walking prisoners: a navigation agent and an animation controller on one object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Visual/AnimationController.h"

/// Keeps the walking animation in step with the agent: each physics step the float parameter
/// "Speed" is the agent's current speed over its top speed (1 at full speed, 0 standing).
class Prisoner : public Engine::Component {
public:
    static constexpr const char* TypeName = "Prisoner";
    static constexpr const char* IsAngryAnimation = "IsAngry";
    /// The id of the float animation parameter "Speed".
    static const int Speed;

    void Awake() override;
    void FixedUpdate() override;

    Engine::NavAgent* Agent() const { return _agent.Get(); }
    Engine::AnimationController* Animator() const { return _animator.Get(); }

protected:
    Engine::Ref<Engine::AnimationController> _animator;

private:
    Engine::Ref<Engine::NavAgent> _agent;
};
