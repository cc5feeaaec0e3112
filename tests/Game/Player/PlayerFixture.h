#pragma once
// The player on an open floor, walked with the on-screen joystick.
#include <glm/vec2.hpp>

#include "Engine/Input/Joystick.h"
#include "Engine/NavAgent.h"
#include "Engine/NavigationSystem.h"
#include "Engine/TestWorld.h"

namespace TestSupport {

/// Pushes a floating joystick as a finger would: down at a point, dragged by (h, v) radii.
inline void Push(Engine::Joystick& joystick, float h, float v) {
    const glm::vec2 origin{400.0f, 400.0f};
    if (!joystick.Dragged()) joystick.PointerDown(origin);
    // Screen y grows downward; the joystick's vertical axis grows upward.
    joystick.Drag(joystick.Origin() + glm::vec2(h, -v) * joystick.Radius());
}

/// A 40 x 40 floor around the origin, a joystick, and a body with a navigation agent that walks
/// at 4 units a second without braking for the short destinations a joystick sets.
struct PlayerFixture {
    Engine::TestWorld world;
    Engine::Joystick& joystick = world.Make<Engine::Joystick>("Joystick");
    Engine::SceneObject& body = world.CreateObject("Player");
    Engine::NavAgent& agent = *body.AddComponent<Engine::NavAgent>();

    PlayerFixture() {
        Engine::NavSurface floor;
        floor.AddFloor({0, 0, 0}, {40, 40});
        world.GetScene().System<Engine::NavigationSystem>().Build(floor);
        agent.SetSpeed(4.0f);
        agent.SetAcceleration(40.0f);
        agent.SetAutoBraking(false);
    }
    glm::vec3 Position() const { return body.Node().Position(); }
};

}  // namespace TestSupport
