/*
 * Finds the agent and animator in Awake and feeds the speed ratio to the animation each physics
 * step.
 */
#include "Game/Prisoners/Prisoner.h"

#include <glm/geometric.hpp>

const int Prisoner::Speed = Engine::AnimationController::IdOf("Speed");

void Prisoner::Awake() {
    _agent = GetComponent<Engine::NavAgent>();
    _animator = GetComponent<Engine::AnimationController>();
}

void Prisoner::FixedUpdate() {
    Engine::NavAgent* agent = _agent.Get();
    Engine::AnimationController* animator = _animator.Get();
    if (agent == nullptr || animator == nullptr) return;
    const float top = agent->Speed();
    // Moving at 1.75 with a top of 3.5 gives 0.5; a top of 0 gives 0, not a division by zero.
    animator->SetFloat(Speed, top > 0 ? glm::length(agent->Velocity()) / top : 0.0f);
}
