// The ballistic launcher: a launched copy lands on its target.
#include "Game/Economy/MoneyShooter.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Testing/TestWorld.h"
#include "IdleGame/SetSetting.h"

using TestSupport::SetSetting;

namespace {

// A launcher with one bullet template and a target that each test places before the start. The
// members depend on their order: bullet needs templates, and point needs shooter.
struct Range {
    Engine::TestWorld world;
    Engine::SceneObject& templates = world.CreateObject("Templates");
    Engine::SceneObject& bullet = world.CreateObject("Bullet", &templates.Node());
    MoneyShooter& shooter = world.Make<MoneyShooter>("Shooter");
    Engine::SceneObject& point = world.CreateObject("Point", &shooter.Node());
    Engine::SceneObject& target = world.CreateObject("Target");

    Range() {
        // Switching off the parent keeps the template out of the simulation, so only launched
        // copies fly.
        templates.SetActive(false);
        bullet.AddComponent<Engine::Volume>()->SetSize(glm::vec3(0.1f));
        bullet.AddComponent<Engine::RigidBody>();
        point.Node().SetLocalPosition({0, 1, 0});
        SetSetting(shooter, "_template", &bullet);
        SetSetting(shooter, "_launchPoint", &point.Node());
        SetSetting(shooter, "_angleInDegrees", 40.0f);
        SetSetting(shooter, "_delayDestroy", 3.0f);
    }
};

}  // namespace

TEST(MoneyShooterTest, ACopyLandsOnTheTargetAndIsDestroyedLater) {
    // Three directions at distances of 6, 5 and 10, each in a fresh world, so neither one axis nor
    // one range can pass by luck.
    for (const glm::vec3 at : {glm::vec3(6, 0, 0), glm::vec3(-3, 0, 4), glm::vec3(0, 0, -10)}) {
        Range r;
        r.target.Node().SetPosition(at);
        r.world.Start();
        Engine::SceneObject* copy = r.shooter.Shoot(r.target.Node());
        ASSERT_NE(copy, nullptr);
        // The reference turns empty when the object is destroyed, which a plain pointer could not
        // show.
        Engine::Ref<Engine::SceneObject> launched = copy;
        auto* body = copy->GetComponent<Engine::RigidBody>();
        // The 2.5 second limit is shorter than the 3 second destroy delay, so the body still
        // exists while it is polled.
        ASSERT_TRUE(r.world.StepUntil([&] { return body->IsResting(); }, 2.5));
        const glm::vec3 landed = copy->Node().Position();
        // Only the ground distance counts, since the copy rests at its own height above the
        // target's origin.
        EXPECT_LT(glm::length(glm::vec2(landed.x - at.x, landed.z - at.z)), 0.25f) << at.x << "," << at.z;
        r.world.StepSeconds(3.0);
        EXPECT_FALSE(launched) << "destroyed after its delay";
    }
}

TEST(MoneyShooterTest, NoThrowAtTheAngleReachesATargetAboveItsLine) {
    Range r;
    r.target.Node().SetPosition({2, 10, 0});
    r.world.Start();
    EXPECT_EQ(r.shooter.Shoot(r.target.Node()), nullptr);
    // At 40 degrees the straight line rises about 1.7 over a distance of 2, far below 10, and
    // gravity only lowers the path. Speed 0 stands for no solution, and Shoot then returns null.
    EXPECT_EQ(MoneyShooter::LaunchSpeed(2.0f, 10.0f, 40.0f, -9.81f), 0.0f);
}
