/*
 * Turns the joystick's axes into a new destination for the agent every frame, as long as the flag
 * that `Finish` clears is set.
 */
#include "Game/Player/PlayerMovement.h"

#include "Engine/Core/SceneNode.h"

void PlayerMovement::Awake() {
    _navMeshAgent = GetComponent<Engine::NavAgent>();
}

void PlayerMovement::Start() {
    _canMove = true;
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdateRotation(false);
}

void PlayerMovement::Update() {
    auto* agent = _navMeshAgent.Get();
    if (!_canMove || agent == nullptr) return;
    const float h = _joystick ? _joystick->Horizontal() : 0.0f;
    const float v = _joystick ? _joystick->Vertical() : 0.0f;
    Engine::SceneNode& body = Node();
    // With h = 0 and v = 1 the offset is (0.707, 0, 0.707), still one unit long.
    const glm::vec3 target = body.Position() + glm::vec3(Diagonal * (h + v), 0.0f, Diagonal * (v - h));
    body.LookAt(target);
    agent->SetDestination(target);
}

void PlayerMovement::Finish() {
    _canMove = false;
    // Clearing the flag alone would leave the agent walking to its last destination.
    if (auto* agent = _navMeshAgent.Get()) agent->SetDestination(Node().Position());
}
