// The physics-step mover that moves the player's agent directly.
#include "Game/Player/PlayerMover.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Engine/Core/SceneNode.h"
#include "IdleGame/SetSetting.h"
#include "PlayerFixture.h"

namespace {

using namespace TestSupport;
using Assets::Source::Player::PlayerMover;

// Moves the agent from the physics step by the joystick times a fixed distance, and counts what
// the mover reports. A step with a push raises Runnig with the direction, and a step at rest
// raises Stoped with true. SetUp subscribes after the world has started and keeps both
// subscriptions in the fixture, so the counts belong to the steps a test makes.
struct PlayerMoverTest : ::testing::Test, PlayerFixture {
    PlayerMover& mover = *body.AddComponent<PlayerMover>();
    int stops = 0;
    std::vector<glm::vec2> runs;
    Engine::Subscription stopped, running;

    void SetUp() override {
        SetSetting(mover, "_joystick", &joystick);
        SetSetting(mover, "_agent", &agent);
        world.Start();
        stopped = mover.Stoped.Subscribe([this](bool empty) {
            EXPECT_TRUE(empty);
            ++stops;
        });
        running = mover.Runnig.Subscribe([this](glm::vec2 direction, bool) { runs.push_back(direction); });
    }
};

TEST_F(PlayerMoverTest, EachStepMovesTheAgentByTheJoystickTimesTheSpeedUnturned) {
    EXPECT_EQ(mover.Agent(), &agent);
    Push(joystick, 1, 0);
    // Steps are counted rather than derived from the time, since Speed is a distance per step.
    const std::uint64_t steps = world.GetTime().PhysicsStepCount();
    world.StepSeconds(0.2);
    const auto moved = static_cast<float>(world.GetTime().PhysicsStepCount() - steps);
    EXPECT_NEAR(Position().x, moved * PlayerMover::Speed, 0.05f) << "the agent's own speed is not used";
    EXPECT_NEAR(Position().z, 0.0f, 1e-3f);
    EXPECT_EQ(runs.size(), static_cast<std::size_t>(moved));
    EXPECT_EQ(runs.back(), glm::vec2(1, 0));
    EXPECT_EQ(stops, 0);
    // A dot product of 0.9 allows about 26 degrees still to turn.
    EXPECT_GT(glm::dot(body.Node().Forward(), glm::vec3(1, 0, 0)), 0.9f) << "turned towards the step";
}

TEST_F(PlayerMoverTest, TheBodyTurnsAFifthOfTheWayEachStep) {
    Push(joystick, 1, 0);
    world.StepSeconds(0.02);
    const glm::vec3 f = body.Node().Forward();
    // Yaw is 0 along +z and 90 along +x, so one step covers the fraction Smooth of those 90
    // degrees.
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 90.0f * PlayerMover::Smooth, 0.5f);
}

TEST_F(PlayerMoverTest, AtRestItReportsStoppedEachStepAndADisabledAgentIsNotMoved) {
    world.StepSeconds(0.1);
    // 0.1 seconds at 0.02 seconds a step makes 5 steps.
    EXPECT_EQ(stops, 5);
    agent.SetEnabled(false);
    Push(joystick, 0, 1);
    world.StepSeconds(0.1);
    EXPECT_TRUE(runs.empty());
    EXPECT_LT(glm::length(Position()), 1e-3f);
}

}  // namespace
