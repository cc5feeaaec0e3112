#include "Game/Player/PlayerMover.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/SceneNode.h"

namespace Assets::Source::Player {

namespace {

// Below this squared length the joystick counts as at rest.
constexpr float RestTolerance = 1e-10f;

}  // namespace

void PlayerMover::FixedUpdate() {
    const glm::vec2 direction = _joystick ? _joystick->Direction() : glm::vec2(0.0f);
    if (glm::dot(direction, direction) < RestTolerance) {
        Stoped.Invoke(IsEmptyHand());
        return;
    }
    Engine::NavAgent* agent = _agent.Get();
    if (agent == nullptr || !agent->IsActiveAndEnabled()) return;
    const glm::vec3 step(direction.x * Speed, 0.0f, direction.y * Speed);
    Engine::SceneNode& body = Node();
    // +Z is forward and +Y up, so the look rotation is the left-handed one.
    const glm::quat facing = glm::quatLookAtLH(glm::normalize(step), glm::vec3(0.0f, 1.0f, 0.0f));
    body.SetRotation(glm::slerp(body.Rotation(), facing, Smooth));
    agent->Move(step);
    Runnig.Invoke(direction, IsEmptyHand());
}

}  // namespace Assets::Source::Player
