/*
 * Walks a player body through two overlapping trigger volumes, one on each side of a door, and
 * reads the door's yaw after each crossing. The side entered first picks the swing direction, and
 * the door must hold it until both volumes are empty.
 */
#include "Game/Prisoners/OfficeDoor.h"

#include <gtest/gtest.h>

#include "IdleGame/SetSetting.h"
#include "IdleGame/TriggerFixture.h"

namespace {

using TestSupport::SetSetting;

TEST(OfficeDoorTest, SwingsAwayFromTheFirstSideAndClosesOnlyWhenBothSidesAreEmpty) {
    Engine::TestWorld world;
    auto& in = TestSupport::MakeTriggerVolume<Brenvik::IdleGame::Trigger>(world, "In");
    auto& out = TestSupport::MakeTriggerVolume<Brenvik::IdleGame::Trigger>(world, "Out");
    // The shift along z leaves three zones for the walk: z 0 touches only the in volume, 1.2 both
    // and 3 only the out volume.
    out.Node().SetPosition({0, 0, 2.5f});
    auto& door = world.Make<OfficeDoor>("Door");
    SetSetting(door, "_triggerIn", &in);
    SetSetting(door, "_triggerOut", &out);
    Engine::SceneObject& player = TestSupport::MakeBody<Brenvik::IdleGame::PlayerCollision>(world, "Player");
    world.Start();
    const auto yaw = [&] { return door.Node().EulerAngles().y; };

    TestSupport::WalkTo(world, player, {0, 0, 0});
    world.StepSeconds(0.3);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_NEAR(yaw(), 90.0f, 0.5f);                   // -270 is the same way as +90
    TestSupport::WalkTo(world, player, {0, 0, 1.2f});  // in both volumes
    TestSupport::WalkTo(world, player, {0, 0, 3});     // out side only
    world.StepSeconds(0.3);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_NEAR(yaw(), 90.0f, 0.5f);
    TestSupport::WalkTo(world, player, TestSupport::Outside);
    world.StepSeconds(0.3);
    EXPECT_FALSE(door.IsOpen());
    // Adding 360 before taking the remainder lets a whole turn pass as closed: -360, 0 and 360 all
    // give 0.
    EXPECT_NEAR(std::fmod(yaw() + 360.0f, 360.0f), 0.0f, 0.5f);

    // From the other side it swings the other way.
    TestSupport::WalkTo(world, player, {0, 0, 3});
    world.StepSeconds(0.3);
    // 270 is the same heading as -90, a quarter turn opposite to the first swing.
    EXPECT_NEAR(yaw(), 270.0f, 0.5f);
}

}  // namespace
