/*
 * Checks a trigger that turns bodies walking through its volume into enter, stay and exit events.
 * The fixture counts those events, and WalkTo both moves a body and steps the physics that reports
 * it. By default a single occupant is tracked and others are ignored. The derived fixture turns on
 * the setting under which carriers are counted together, so the first arrival enters and the last
 * departure exits. The counters run on through a test, so the checks read totals unless the test
 * resets them.
 */
#include "IdleGame/Trigger.h"

#include <gtest/gtest.h>

#include "IdleGame/AssistantCollision.h"
#include "IdleGame/PlayerCollision.h"
#include "SetSetting.h"
#include "TriggerFixture.h"

namespace {

using Brenvik::IdleGame::AssistantCollision;
using Brenvik::IdleGame::PlayerCollision;
using Brenvik::IdleGame::Trigger;
using namespace TestSupport;

struct TriggerTest : ::testing::Test {
    Engine::TestWorld world;
    Trigger& trigger = MakeTriggerVolume<Trigger>(world);
    Engine::SceneObject& player = MakeBody<PlayerCollision>(world, "Player");
    Engine::SceneObject& assistant = MakeBody<AssistantCollision>(world, "Assistant");
    Engine::SceneObject& stranger = MakeBody<>(world, "Prisoner");
    int enters = 0, stays = 0, exits = 0;
    Engine::Subscription subscriptions[3];

    void SetUp() override {
        // Asked in SetUp because a virtual call from the base constructor would not reach the
        // derived override. The setting is in place before the world starts.
        if (EveryCarrier()) TestSupport::SetSetting(trigger, "_everyCarrier", true);
        world.Start();
        subscriptions[0] = trigger.Enter.Subscribe([this] { ++enters; });
        subscriptions[1] = trigger.Stay.Subscribe([this] { ++stays; });
        subscriptions[2] = trigger.Exit.Subscribe([this] { ++exits; });
    }
    virtual bool EveryCarrier() const { return false; }
    // Stays since the last call.
    int TakeStays() { return std::exchange(stays, 0); }
};

// MakeTriggerVolume only sets the size of the volume, so the flag must come from the trigger
// component.
TEST_F(TriggerTest, ItsVolumeBecomesATriggerVolume) {
    EXPECT_TRUE(trigger.GetComponent<Engine::Volume>()->IsTrigger());
}

TEST_F(TriggerTest, TheOccupantEntersStaysAndLeaves) {
    for (auto* body : {&player, &assistant}) {
        WalkTo(world, *body, Inside);
        EXPECT_EQ(enters, 1) << body->Name();
        EXPECT_TRUE(trigger.IsTrigger());
        TakeStays();
        world.StepSeconds(0.1);
        EXPECT_GE(TakeStays(), 4) << body->Name();
        WalkTo(world, *body, Outside);
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(trigger.IsTrigger());
        // Reset so that the exact counts of 1 hold for the second body as well.
        enters = exits = 0;
    }
}

TEST_F(TriggerTest, BodiesWithoutAMarkerAreIgnored) {
    WalkTo(world, stranger, Inside);
    world.StepSeconds(0.1);
    WalkTo(world, stranger, Outside);
    // The counters only go up, so a sum of zero means that each of them is zero.
    EXPECT_EQ(enters + stays + exits, 0);
    EXPECT_FALSE(trigger.IsTrigger());
}

TEST_F(TriggerTest, ASecondVisitorIsIgnoredUntilItEntersAgain) {
    WalkTo(world, assistant, Inside);
    WalkTo(world, player, Inside);
    EXPECT_EQ(enters, 1);
    // Both stand inside; only the assistant's stays count: one per physics step.
    TakeStays();
    world.StepSeconds(0.2);
    // Ten stays in 0.2 s is one per 0.02 s step. If the player's were counted too, there would be
    // about 20.
    EXPECT_NEAR(TakeStays(), 10, 1);

    WalkTo(world, assistant, Outside);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(trigger.IsTrigger());
    TakeStays();
    world.StepSeconds(0.2);
    EXPECT_EQ(TakeStays(), 0) << "the player, still inside, is not registered";

    // The player was never registered, so its leaving adds no exit. It has to go out first because
    // only a fresh entry can register it.
    WalkTo(world, player, Outside);
    EXPECT_EQ(exits, 1);
    WalkTo(world, player, Inside);
    EXPECT_EQ(enters, 2);
    EXPECT_TRUE(trigger.IsTrigger());
}

TEST_F(TriggerTest, ADestroyedOccupantCountsAsNone) {
    WalkTo(world, assistant, Inside);
    world.GetScene().Destroy(assistant);
    world.StepFrames(1);
    EXPECT_FALSE(trigger.IsTrigger());
    WalkTo(world, player, Inside);
    // The second enter shows that the destroyed assistant no longer holds the place.
    EXPECT_EQ(enters, 2);
}

struct SharedTriggerTest : TriggerTest {
    bool EveryCarrier() const override { return true; }
};

TEST_F(SharedTriggerTest, EveryCarrierInsideCountsAndTheLastToLeaveEndsIt) {
    WalkTo(world, player, Inside);
    WalkTo(world, assistant, Inside);
    WalkTo(world, stranger, Inside);
    EXPECT_EQ(enters, 1);
    // Three bodies stand inside, but the stranger has no marker and is not counted.
    EXPECT_EQ(trigger.Occupants(), 2);
    TakeStays();
    world.StepSeconds(0.2);
    EXPECT_NEAR(TakeStays(), 10, 1) << "one stay per physics step, not per carrier";

    WalkTo(world, player, Outside);
    EXPECT_EQ(exits, 0) << "the assistant still stands inside";
    EXPECT_TRUE(trigger.IsTrigger());
    // Being occupied and holding the player are separate answers: the assistant alone keeps the
    // first true.
    EXPECT_FALSE(trigger.HoldsPlayer());
    TakeStays();
    world.StepSeconds(0.2);
    EXPECT_NEAR(TakeStays(), 10, 1);

    WalkTo(world, player, Inside);
    EXPECT_EQ(enters, 1) << "a carrier joining an occupied floor is no new arrival";
    WalkTo(world, assistant, Outside);
    WalkTo(world, player, Outside);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(trigger.IsTrigger());
}

TEST_F(SharedTriggerTest, ACarrierSwitchedOffInsideCountsAsGone) {
    WalkTo(world, assistant, Inside);
    WalkTo(world, player, Inside);
    assistant.SetActive(false);
    world.StepSeconds(0.05);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(trigger.Occupants(), 1);
    world.GetScene().Destroy(player);
    world.StepSeconds(0.05);
    // The last carrier was destroyed rather than walked out, and the exit is still reported.
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(trigger.IsTrigger());
}

}  // namespace
