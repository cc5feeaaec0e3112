// The example input sources, the body mover and the camera follower.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Engine/Input/Input.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Testing/TestWorld.h"
#include "IdleGame/Examples/BodyMovement.h"
#include "IdleGame/Examples/CameraFollower.h"
#include "IdleGame/Examples/JoystickInput.h"
#include "IdleGame/Examples/KeyboardInput.h"
#include "IdleGame/SetSetting.h"

namespace {

using namespace Brenvik::IdleGame::Examples;
using TestSupport::SetSetting;

TEST(InputExamplesTest, TheJoystickAndTheKeyboardAxesGiveTheDirection) {
    Engine::TestWorld world;
    auto& joystick = world.Make<Engine::Joystick>("Joystick");
    auto& fromJoystick = world.Make<JoystickInput>("JoystickInput");
    auto& fromKeys = world.Make<KeyboardInput>("KeyboardInput");
    SetSetting(fromJoystick, "_joystick", &joystick);
    world.Start();

    joystick.PointerDown({100, 100});
    // One full radius to the right of the press gives the direction (1, 0).
    joystick.Drag({100 + joystick.Radius(), 100});
    auto& input = world.GetWorld().Service<Engine::Input>();
    input.SetAxis("Vertical", -0.5f);
    // Setting an axis does not change the direction at once; the keyboard source picks it up in
    // the next frame, so it still gives zero here.
    EXPECT_EQ(fromKeys.Direction(), glm::vec2(0, 0)) << "read in its frame";
    world.StepFrames(1);
    EXPECT_EQ(fromJoystick.Direction(), glm::vec2(1, 0));
    EXPECT_EQ(fromKeys.Direction(), glm::vec2(0, -0.5f));
}

// The input does not move the body directly. It turns the body, and the body then walks along its
// own facing, so the facing is checked first and the velocity a frame later.
TEST(BodyMovementTest, TheBodyWalksAlongItsFacingAndTurnsToTheInputPlusFortyFiveDegrees) {
    Engine::TestWorld world;
    auto& keys = world.Make<KeyboardInput>("Keys");
    auto& body = world.CreateObject("Body");
    auto& rigidBody = *body.AddComponent<Engine::RigidBody>();
    auto& movement = *body.AddComponent<BodyMovement>();
    SetSetting(movement, "_input", static_cast<PlayerInput*>(&keys));
    SetSetting(movement, "_speed", 6.0f);
    world.Start();

    world.GetWorld().Service<Engine::Input>().SetAxis("Vertical", 1.0f);
    world.StepFrames(2);  // the keys are read in one frame, the mover follows
    // The sine and cosine of 45 degrees: input straight along z, turned by 45 degrees, faces
    // equally along x and z.
    const float d = 0.70710677f;
    EXPECT_LT(glm::distance(body.Node().Forward(), glm::vec3(d, 0, d)), 1e-5f);
    world.StepFrames(1);
    const glm::vec3 v = rigidBody.Velocity();
    // 0.7071 x 6 / 60 is about 0.0707 on each of the two axes.
    EXPECT_NEAR(v.x, d * 6.0f / 60.0f, 1e-5f) << "facing x length x speed x frame time";
    EXPECT_NEAR(v.z, d * 6.0f / 60.0f, 1e-5f);

    world.GetWorld().Service<Engine::Input>().SetAxis("Vertical", 0.0f);
    world.StepFrames(2);
    // Only x and z are compared; the vertical velocity is left out.
    EXPECT_EQ(glm::vec2(rigidBody.Velocity().x, rigidBody.Velocity().z), glm::vec2(0, 0));
    EXPECT_LT(glm::distance(body.Node().Forward(), glm::vec3(d, 0, d)), 1e-5f) << "keeps its facing at rest";
}

TEST(CameraFollowerTest, KeepsItsOffsetAndClosesPartOfTheGapEachFrame) {
    Engine::TestWorld world;
    auto& target = world.CreateObject("Player");
    auto& follower = world.Make<CameraFollower>("Camera");
    // The offset to keep is the one between camera and target at the start, here (0, 10, -6), so
    // the camera is placed before Start().
    follower.Node().SetPosition({0, 10, -6});
    SetSetting(follower, "_target", &target.Node());
    SetSetting(follower, "SmoothingPower", 0.3f);
    world.Start();

    target.Node().SetPosition({6, 0, 0});
    world.StepFrames(1);
    // The share of the gap closed in one frame is frame time over smoothing: 0.01667 / 0.3 is
    // about 0.056, so the first frame moves the camera about 0.33 of the 6 units.
    const float fraction = (1.0f / 60.0f) / 0.3f;
    EXPECT_NEAR(follower.Node().Position().x, 6 * fraction, 1e-5f);
    EXPECT_NEAR(follower.Node().Position().y, 10.0f, 1e-5f);
    // In 300 frames the gap shrinks by the same share again and again and falls far below the
    // tolerance, leaving the camera at the target's (6, 0, 0) plus its offset.
    world.StepSeconds(5.0);
    EXPECT_LT(glm::distance(follower.Node().Position(), glm::vec3(6, 10, -6)), 1e-3f);
}

}  // namespace
