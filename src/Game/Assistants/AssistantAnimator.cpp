/*
 * Feeds the agent's speed to the animator each frame and, until the hire, keeps the assistant
 * turned to the player. Start begins the greeting and the turning; the Hired event ends the
 * turning and sets the moving trigger.
 */
#include "Game/Assistants/AssistantAnimator.h"

#include <glm/geometric.hpp>

#include "Engine/Core/SceneNode.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Visual/AnimationController.h"
#include "Game/Assistants/Assistant.h"
#include "Game/Player/PlayerMovement.h"

void AssistantAnimator::Reflect(Engine::Reflector& r) {
    r.Field("_animator", _animator);
}

void AssistantAnimator::Awake() {
    _assistant = GetComponent<Assistant>();
    _agent = GetComponent<Engine::NavAgent>();
}

void AssistantAnimator::OnEnable() {
    if (auto* assistant = _assistant.Get()) _hired = assistant->Hired.Subscribe([this] { OnHired(); });
}

void AssistantAnimator::OnDisable() {
    _hired.Reset();
}

void AssistantAnimator::Start() {
    const Assistant* assistant = _assistant.Get();
    // Hired is raised only once, so if it came before Start, nothing would later clear a _isLookAt
    // set below.
    if (assistant && assistant->IsHired()) return;
    if (auto* animator = _animator.Get()) animator->SetTrigger(IsStandingGreeting);
    _isLookAt = true;
}

void AssistantAnimator::Update() {
    if (auto* animator = _animator.Get()) {
        const Engine::NavAgent* agent = _agent.Get();
        animator->SetFloat(Speed, agent ? glm::length(agent->Velocity()) : 0.0f);
    }
    if (!_isLookAt) return;
    const Assistant* assistant = _assistant.Get();
    const PlayerMovement* player = assistant ? assistant->Player() : nullptr;
    if (!player) return;
    glm::vec3 target = player->Node().Position();
    // Aiming at the assistant's own height keeps it from tilting up or down.
    target.y = Node().Position().y;
    // With the player on the same spot there is no direction to face, so the last one is kept.
    if (glm::distance(target, Node().Position()) > 1e-4f) Node().LookAt(target);
}

void AssistantAnimator::OnHired() {
    _isLookAt = false;
    if (auto* animator = _animator.Get()) animator->SetTrigger(IsMoving);
}
