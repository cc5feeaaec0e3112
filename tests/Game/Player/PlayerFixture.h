#pragma once
// The player on an open floor, walked with the on-screen joystick.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "Engine/Input/Joystick.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Testing/TestWorld.h"

namespace TestSupport {

/// Pushes a floating joystick as a finger would: down at a point, dragged by (h, v) radii.
inline void Push(Engine::Joystick& joystick, float h, float v) {
    const glm::vec2 origin{400.0f, 400.0f};
    if (!joystick.Dragged()) joystick.PointerDown(origin);
    // Screen y grows downward; the joystick's vertical axis grows upward.
    joystick.Drag(joystick.Origin() + glm::vec2(h, -v) * joystick.Radius());
}

/// Steers the player to `target` with the joystick, re-aimed every frame, and lets go within `near`
/// of it (on the floor plane). The joystick vector is turned by 45 degrees on the map, so the push
/// that walks along (x, z) is (x - z, x + z) / sqrt 2. False if it did not get there in time.
inline bool WalkTo(Engine::TestWorld& world, Engine::Joystick& joystick, const Engine::SceneNode& body,
                   glm::vec3 target, double maxSeconds = 10.0, float near = 0.3f) {
    const auto away = [&] {
        const glm::vec3 p = body.Position();
        return glm::vec2(target.x - p.x, target.z - p.z);
    };
    const bool arrived = world.StepUntil(
        [&] {
            const glm::vec2 d = away();
            if (glm::length(d) < near) return true;
            const glm::vec2 dir = glm::normalize(d);
            const float k = std::sqrt(0.5f);
            Push(joystick, k * (dir.x - dir.y), k * (dir.x + dir.y));
            return false;
        },
        maxSeconds);
    joystick.Release();
    return arrived;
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
