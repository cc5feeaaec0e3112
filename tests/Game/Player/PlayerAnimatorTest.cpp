// The run animation's "Speed" follows the joystick only while a finger is on it.
#include "Game/Player/PlayerAnimator.h"

#include <gtest/gtest.h>

#include "IdleGame/SetSetting.h"
#include "PlayerFixture.h"

namespace {

using namespace TestSupport;

// Drives the animator's float from the joystick, one frame after each push or release. Values come
// through unclamped, so a drag of two radii gives 2.
TEST(PlayerAnimatorTest, SpeedIsTheDragLengthWhileDraggedAndZeroOnceReleased) {
    Engine::TestWorld world;
    auto& joystick = world.Make<Engine::Joystick>("Joystick");
    auto& animator = world.Make<Engine::AnimationController>("Body");
    auto& player = *animator.Object().AddComponent<PlayerAnimator>();
    SetSetting(player, "_joystick", &joystick);
    SetSetting(player, "_animator", &animator);
    world.Start();

    Push(joystick, 0.5f, 0);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(animator.GetFloat(PlayerAnimator::Speed), 0.5f);
    Push(joystick, 0, 2);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.0f) << "beyond the radius, above 1";
    joystick.Release();
    world.StepFrames(1);
    // The joystick keeps its last magnitude after the release, so the zero below must come from
    // its no longer being dragged.
    EXPECT_FLOAT_EQ(joystick.Magnitude(), 2.0f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
}

}  // namespace
