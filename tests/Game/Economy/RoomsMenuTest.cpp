// The rooms menu opens a room's panel for the player, never for an assistant.
#include <gtest/gtest.h>

#include "Game/Economy/RoomsMenu.h"
#include "IdleGame/AssistantCollision.h"
#include "IdleGame/PlayerCollision.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/Trigger.h"
#include "IdleGame/TriggerFixture.h"

namespace {

using namespace TestSupport;
using Brenvik::IdleGame::AssistantCollision;
using Brenvik::IdleGame::PlayerCollision;
using Brenvik::IdleGame::Trigger;

struct RoomsMenuTest : ::testing::Test {
    Engine::TestWorld world;
    Trigger& hrRoom = MakeTriggerVolume<Trigger>(world, "HiringRoom");
    Trigger& upgradesRoom = MakeTriggerVolume<Trigger>(world, "UpgradesRoom");
    Engine::SceneObject& hrPanel = world.CreateObject("HiringPanel");
    Engine::SceneObject& upgradesPanel = world.CreateObject("UpgradesPanel");
    Engine::SceneObject& player = MakeBody<PlayerCollision>(world, "Player");
    Engine::SceneObject& assistant = MakeBody<AssistantCollision>(world, "Assistant");

    void SetUp() override {
        // The two rooms stand apart; the fixture's volumes sit at the origin.
        upgradesRoom.Node().SetPosition({20, 0, 0});
        auto& menu = world.Make<RoomsMenu>("Menu");
        SetSetting(menu, "_hrPanel", &hrPanel);
        SetSetting(menu, "_upgradesPanel", &upgradesPanel);
        SetSetting(menu, "_hrTrigger", &hrRoom);
        SetSetting(menu, "_upgradesTrigger", &upgradesRoom);
        hrPanel.SetActive(false);
        upgradesPanel.SetActive(false);
        world.Start();
    }
};

TEST_F(RoomsMenuTest, ThePlayerWalkingInShowsTheRoomsPanelAndWalkingOutHidesIt) {
    WalkTo(world, player, Inside);
    EXPECT_TRUE(hrPanel.ActiveSelf());
    EXPECT_FALSE(upgradesPanel.ActiveSelf());
    WalkTo(world, player, {20, 0, 0});
    EXPECT_FALSE(hrPanel.ActiveSelf());
    EXPECT_TRUE(upgradesPanel.ActiveSelf());
    WalkTo(world, player, Outside);
    EXPECT_FALSE(upgradesPanel.ActiveSelf());
}

TEST_F(RoomsMenuTest, AnAssistantInTheRoomOpensNothingAndItsLeavingClosesNothing) {
    WalkTo(world, assistant, Inside);
    EXPECT_FALSE(hrPanel.ActiveSelf()) << "an assistant opens no panel";
    WalkTo(world, assistant, Outside);

    WalkTo(world, player, Inside);
    ASSERT_TRUE(hrPanel.ActiveSelf());
    WalkTo(world, assistant, Inside);
    WalkTo(world, assistant, Outside);
    EXPECT_TRUE(hrPanel.ActiveSelf()) << "the player is still in the room";
}

}  // namespace
