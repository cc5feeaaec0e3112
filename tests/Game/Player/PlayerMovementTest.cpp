// Walking the player with the joystick through its navigation agent.
#include "Game/Player/PlayerMovement.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Engine/Core/SceneNode.h"
#include "IdleGame/SetSetting.h"
#include "PlayerFixture.h"

namespace {

using namespace TestSupport;

// Walks a body by joystick through PlayerMovement, which sets the agent's destination from the
// body's position and the push, and turns the body itself. SetUp sets the joystick before the
// world starts, and the start allows movement. Finish and OnLose take it away, and EnableMovement
// gives it back after Finish. The tests read the agent's destination or the distance walked.
struct PlayerMovementTest : ::testing::Test, PlayerFixture {
    PlayerMovement& movement = *body.AddComponent<PlayerMovement>();

    void SetUp() override {
        SetSetting(movement, "_joystick", &joystick);
        world.Start();
    }
};

TEST_F(PlayerMovementTest, TheJoystickVectorIsTurnedByFortyFiveDegreesAndTheBodyFacesTheTarget) {
    struct Case {
        float h, v;
        glm::vec3 offset;
    };
    const float d = PlayerMovement::Diagonal;
    const Case cases[] = {{0, 1, {d, 0, d}}, {1, 0, {d, 0, -d}}, {-1, 0, {-d, 0, d}}, {0, -1, {-d, 0, -d}}};
    EXPECT_FALSE(agent.UpdateRotation()) << "the component turns the body";
    for (const Case& c : cases) {
        Push(joystick, c.h, c.v);
        world.StepFrames(1);
        const glm::vec3 start = Position();
        // The agent moves during the frame, which would leave a destination counted from an older
        // position.
        movement.Update();  // the destination of this very position
        EXPECT_LT(glm::distance(agent.Destination(), start + c.offset), 1e-3f) << c.h << "," << c.v;
        EXPECT_LT(glm::distance(body.Node().Forward(), glm::normalize(c.offset)), 1e-4f);
        joystick.Release();
    }
}

TEST_F(PlayerMovementTest, PushedUpThePlayerWalksTheDiagonalAtTheAgentsSpeedAndStopsOnRelease) {
    Push(joystick, 0, 1);
    world.StepSeconds(1.0);
    const glm::vec3 walked = Position();
    EXPECT_NEAR(walked.x, walked.z, 1e-3f) << "along +x and +z alike";
    // At an acceleration of 40 the agent needs 0.1 seconds to reach 4, which costs about 0.2
    // units; the tolerance covers it.
    EXPECT_NEAR(glm::length(walked), 4.0f, 0.6f);
    joystick.Release();
    world.StepSeconds(0.5);
    const glm::vec3 stopped = Position();
    world.StepSeconds(0.5);
    EXPECT_LT(glm::distance(Position(), stopped), 1e-3f);
    EXPECT_LT(glm::distance(stopped, walked), 0.5f) << "within the agent's braking";
}

TEST_F(PlayerMovementTest, AfterFinishTheJoystickMovesNothingUntilMovementIsEnabledAgain) {
    movement.Finish();
    Push(joystick, 1, 0);
    world.StepSeconds(0.5);
    EXPECT_LT(glm::length(Position()), 1e-3f);
    // The joystick is still held from before, so no new push is needed.
    movement.EnableMovement();
    world.StepSeconds(0.5);
    EXPECT_GT(Position().x, 1.0f);
    movement.OnLose();
    const glm::vec3 lost = Position();
    world.StepSeconds(0.5);
    // The push is still on: half a second of walking would cover about 2 units, so 0.3 leaves room
    // for little more than braking.
    EXPECT_LT(glm::distance(Position(), lost), 0.3f);
    EXPECT_FALSE(movement.CanMove());
}

// Builds on the plain fixture, because the one above starts the world in SetUp and would hide the
// state before the start.
TEST(PlayerMovementStart, TheJoystickMovesNothingBeforeTheFirstFrame) {
    PlayerFixture f;
    auto& movement = *f.body.AddComponent<PlayerMovement>();
    SetSetting(movement, "_joystick", &f.joystick);
    EXPECT_FALSE(movement.CanMove());
    f.world.Start();
    EXPECT_TRUE(movement.CanMove());
}

}  // namespace
