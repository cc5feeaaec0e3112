#pragma once
// Bodies that walk in and out of a trigger volume: kinematic bodies moved by code, each a unit box.
#include <string>

#include "Engine/Physics/RigidBody.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Physics/Volume.h"

namespace TestSupport {

/// Outside every test trigger (those sit at the origin, 2 wide).
inline constexpr glm::vec3 Outside{-10.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 Inside{0.0f, 0.0f, 0.0f};

/// A body with a volume and the components `Markers`, standing outside.
template <typename... Markers>
Engine::SceneObject& MakeBody(Engine::TestWorld& world, const std::string& name) {
    auto& body = world.CreateObject(name);
    body.Node().SetPosition(Outside);
    body.AddComponent<Engine::Volume>();
    body.AddComponent<Engine::RigidBody>()->SetKinematic(true);
    (body.AddComponent<Markers>(), ...);
    return body;
}

/// A trigger component `T` on a 2-wide volume at the origin.
template <typename T>
T& MakeTriggerVolume(Engine::TestWorld& world, const std::string& name = "Trigger") {
    auto& object = world.CreateObject(name);
    object.AddComponent<Engine::Volume>()->SetSize({2, 2, 2});
    return *object.AddComponent<T>();
}

/// Moves the body and lets the physics steps report it.
inline void WalkTo(Engine::TestWorld& world, Engine::SceneObject& body, glm::vec3 position) {
    body.Node().SetPosition(position);
    world.StepSeconds(0.05);
}

}  // namespace TestSupport
