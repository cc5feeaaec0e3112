/*
 * Turns the shooter towards a target, works out the speed its fixed angle needs, and launches a
 * timed copy along the launch point's forward direction. `Awake` reads the gravity and `Start`
 * tilts the launch point, both of which `Shoot` relies on.
 */
#include "Game/Economy/MoneyShooter.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "Engine/Core/Scene.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/RigidBody.h"

void MoneyShooter::Reflect(Engine::Reflector& r) {
    r.Field("_template", _template);
    r.Field("_launchPoint", _launchPoint);
    r.Field("_angleInDegrees", _angleInDegrees, Engine::Range{1, 89});
    r.Field("_delayDestroy", _delayDestroy, Engine::Range::Duration());
}

void MoneyShooter::Awake() {
    g = GetScene().System<Engine::PhysicsWorld>().Gravity().y;
}

void MoneyShooter::Start() {
    // The negative pitch tilts the point's forward direction upwards.
    if (Engine::SceneNode* point = _launchPoint.Get())
        point->SetLocalEulerAngles({-_angleInDegrees, 0.0f, 0.0f});
}

float MoneyShooter::LaunchSpeed(float distance, float height, float angleDegrees, float g) {
    const float theta = angleDegrees * 3.1415927f / 180.0f;
    const float cosTheta = std::cos(theta);
    // The arc y(x) = x tan(theta) - g' x^2 / (2 v^2 cos^2 theta) passes through (distance, height)
    // only when the target lies below the line of the throw.
    const float drop = distance * std::tan(theta) - height;
    // Written as negated comparisons so that NaN is rejected too.
    if (!(drop > 0.0f) || !(cosTheta > 0.0f)) return 0.0f;
    const float speedSquared = std::abs(g) * distance * distance / (2.0f * cosTheta * cosTheta * drop);
    return std::isfinite(speedSquared) ? std::sqrt(speedSquared) : 0.0f;
}

Engine::SceneObject* MoneyShooter::Shoot(Engine::SceneNode& target) {
    const Engine::SceneObject* source = _template.Get();
    Engine::SceneNode* point = _launchPoint.Get();
    if (!source || !point) return nullptr;
    const glm::vec3 offset = target.Position() - Node().Position();
    const glm::vec3 flat{offset.x, 0.0f, offset.z};
    // Only the horizontal offset is used, so the shooter turns without tilting; a target straight
    // above or below leaves its heading unchanged.
    if (glm::length(flat) > 0.0f) Node().LookAt(Node().Position() + flat, {0.0f, 1.0f, 0.0f});
    const float speed =
        LaunchSpeed(glm::length(flat), target.Position().y - point->Position().y, _angleInDegrees, g);
    // Also taken at zero horizontal distance, where the speed comes out as 0.
    if (speed <= 0.0f) return nullptr;
    Engine::SceneObject& copy = GetScene().Instantiate(*source, point->Position(), glm::quat(1, 0, 0, 0));
    if (auto* body = copy.GetComponent<Engine::RigidBody>()) body->SetVelocity(speed * point->Forward());
    StartTask(DestroyLater(&copy));
    return &copy;
}

Engine::Task MoneyShooter::DestroyLater(Engine::Ref<Engine::SceneObject> copy) {
    co_await Engine::Wait::Seconds(_delayDestroy);
    // The copy may already be gone when the wait ends.
    if (Engine::SceneObject* object = copy.Get()) GetScene().Destroy(*object);
}
