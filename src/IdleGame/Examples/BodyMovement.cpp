/*
 * Turns the direction source's input into horizontal velocity and facing; the velocity uses the
 * facing from before this frame's turn, so a new direction steers the walk from the next frame.
 */
#include "IdleGame/Examples/BodyMovement.h"

#include <glm/geometric.hpp>

#include "Engine/Physics/RigidBody.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Core/Time.h"

namespace Brenvik::IdleGame::Examples {

void BodyMovement::Awake() {
    if (!_body) _body = GetComponent<Engine::RigidBody>();
}

void BodyMovement::Update() {
    Engine::RigidBody* body = _body.Get();
    if (body == nullptr) return;
    const glm::vec2 input = _input ? _input->Direction() : glm::vec2(0.0f);
    const float length = glm::length(input);
    const glm::vec3 walk = Node().Forward() * length * _speed * GetTime().DeltaTime();
    body->SetVelocity({walk.x, body->Velocity().y, walk.z});
    // Without input the look target would be the node's own position, which gives no direction.
    if (length <= 0.0f) return;
    Engine::SceneNode& node = Node();
    node.LookAt(node.Position() + glm::vec3(input.x, 0.0f, input.y));
    node.Rotate({0.0f, 45.0f, 0.0f});
}

}  // namespace Brenvik::IdleGame::Examples
