// The timing and the visitor of a stack-interactable zone, seen through a producer zone (whose
// exchange is always possible while the carrier has room).
#include "IdleGame/StackInteractableZone.h"

#include <gtest/gtest.h>

#include "IdleGame/ObjectProducerZone.h"
#include "ZoneFixture.h"

namespace {

using Brenvik::IdleGame::ObjectProducerZone;
using namespace TestSupport;

// A producer zone with three carriers whose stacks take 3, 3 and 1 items. The logs note the frame
// of each arrival, so the tests can compare exchange times in whole frames.
struct StackInteractableZoneTest : ::testing::Test, ZoneFixture<ObjectProducerZone> {
    Engine::SceneObject& player = MakeCarrier("Player", 3, true);
    Engine::SceneObject& assistant = MakeCarrier("Assistant", 3);
    Engine::SceneObject& other = MakeCarrier("Other", 1);
    StackableObjectPresenter& item = MakeTemplate(4);
    ArrivalLog toPlayer, toAssistant;
    int stops = 0;
    Engine::Subscription stopped;

    void SetUp() override {
        // The template must be set before Start(), while the logs and the stop counter are
        // attached after it and so see only what the test itself causes.
        SetSetting(zone, "_template", &item);
        Start();
        toPlayer.Listen(world, Stack(player));
        toAssistant.Listen(world, Stack(assistant));
        stopped = zone.Timer().Stopped.Subscribe([this] { ++stops; });
    }
};

TEST_F(StackInteractableZoneTest, AVisitorGetsItsFirstItemOnePeriodAfterArrivingThenOneEveryPeriodAndAFrame) {
    const std::uint64_t n = TicksOf(period);
    Enter(player);
    // Three periods plus half a second cover the three exchanges and the extra frames between
    // them, and leave time in which a wrong fourth item could show up.
    world.StepSeconds(3 * period + 0.5);
    // The arrival frame ticks the timer already; after each exchange the next period starts a frame
    // later, when the waiting task finds an exchange possible.
    ASSERT_EQ(toPlayer.frames.size(), 3u) << "up to the capacity and no further";
    // With a period of 30 ticks and an entry at frame 100, the items arrive at frames 129, 160 and
    // 191: first n - 1 frames after the entry, then n + 1 frames apart.
    EXPECT_EQ(toPlayer.frames[0], enteredAt + n - 1);
    EXPECT_EQ(toPlayer.Gaps(), (std::vector<std::uint64_t>{n + 1, n + 1}));
    EXPECT_EQ(zone.Timer().TimeLeft(), 0.0f) << "no timer runs for a full stack";
    for (auto* stackable : Stack(player).Data()) {
        EXPECT_EQ(stackable->Layer(), 4);
        EXPECT_NE(stackable->View(), &item.Node()) << "copies, not the template";
    }
}

TEST_F(StackInteractableZoneTest, AFullStackStartsNoTimerUntilAnItemHasLeft) {
    Fill(Stack(player), {4, 4, 4});
    // Filling the stack raises arrivals too, so the log is emptied to hold only what the zone
    // delivers.
    toPlayer.frames.clear();
    Enter(player);
    world.StepSeconds(1.0);
    EXPECT_EQ(zone.Timer().TimeLeft(), 0.0f);
    EXPECT_TRUE(toPlayer.frames.empty());

    bool started = false;
    auto starts = zone.Timer().Started.Subscribe([&] { started = true; });
    // Taken before the step, so it names the frame about to run. From frame 50 it is 51; the item
    // leaves after that frame, and the timer must start in frame 52.
    const std::uint64_t tookAt = Frame() + 1;
    world.StepFrames(1);
    Stack(player).RemoveAt(0);  // between frames, as a consumer elsewhere would
    world.StepUntil([&] { return started; }, 0.5);
    EXPECT_EQ(Frame(), tookAt + 1) << "the next frame's test";
    const std::uint64_t startedAt = Frame();
    world.StepUntil([&] { return !toPlayer.frames.empty(); }, 1.0);
    // A full n ticks here, not n - 1 as after an entry: the frame in which the waiting task starts
    // the timer does not count towards the period.
    EXPECT_EQ(toPlayer.frames, std::vector<std::uint64_t>{startedAt + TicksOf(period)});
}

TEST_F(StackInteractableZoneTest, LeavingInTheMiddleOfAPeriodStopsTheTimerWithNothingExchanged) {
    Enter(player);
    world.StepSeconds(period / 2);
    ASSERT_GT(zone.Timer().TimeLeft(), 0.0f);
    Leave(player);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(zone.Timer().TimeLeft(), 0.0f);
    // A further second goes by to show that no exchange was left pending once the timer had
    // stopped.
    world.StepSeconds(1.0);
    EXPECT_EQ(Stack(player).Count(), 0);
}

TEST_F(StackInteractableZoneTest, ThePlayerTakesTheZoneOverFromAnAssistant) {
    Enter(assistant);
    world.StepSeconds(period / 2);
    Enter(player);
    EXPECT_EQ(stops, 1) << "the assistant was dropped as if it had left";
    // The + 1 counts the arrival frame, which already ticks the timer: if the entry frame is still
    // the current one, 1/60 of a second has gone from the period. A timer carried over from the
    // assistant would have about half a period less.
    EXPECT_NEAR(zone.Timer().TimeLeft(), period - (Frame() - enteredAt + 1) / 60.0f, 1e-4f)
        << "the period starts anew for the player";
    world.StepSeconds(1.0);
    EXPECT_EQ(Stack(player).Count(), 3);
    EXPECT_EQ(Stack(assistant).Count(), 0);
}

TEST_F(StackInteractableZoneTest, AnAssistantArrivingWhileThePlayerIsServedWaitsForItsNextStay) {
    Enter(player);
    Enter(assistant);
    // Long enough for the player's stack to fill up, yet the assistant, inside all the while, gets
    // nothing.
    world.StepSeconds(1.0);
    EXPECT_EQ(Stack(assistant).Count(), 0);
    Leave(player);
    // No new entry is made for the assistant. It never left, and being still inside is enough to
    // be served once the player has gone.
    EXPECT_GT(zone.Timer().TimeLeft(), 0.0f) << "its stay report made it the visitor";
    world.StepSeconds(1.0);
    EXPECT_EQ(Stack(assistant).Count(), 3);
}

TEST_F(StackInteractableZoneTest, AVisitorDestroyedInsideFreesTheZone) {
    Enter(assistant);
    // The assistant is destroyed without a Leave, so the zone has to let go of it by itself. If it
    // held on, the next carrier would never be served.
    world.GetScene().Destroy(assistant);
    world.StepFrames(1);
    Enter(other);
    world.StepSeconds(1.0);
    EXPECT_EQ(Stack(other).Count(), 1);
}

TEST(StackInteractableZoneTwoStacks, EveryStackOnTheBodyGetsAnExchangeAtTheSamePeriodEnd) {
    ZoneFixture<ObjectProducerZone> f;
    Engine::SceneObject& body = f.MakeCarrier("Carrier", 3);
    // A second stack on the same body with room for 2 against the first one's 3, so that one fills
    // up while the other can still take an item.
    StackPresenter& second = f.AddStack(body, 2);
    SetSetting(f.zone, "_template", &f.MakeTemplate(4));
    f.Start();
    ArrivalLog first, other;
    first.Listen(f.world, f.Stack(body));
    other.Listen(f.world, second);
    f.Enter(body);
    // Five periods leave room for three exchanges and the extra frame that follows each of them.
    f.world.StepSeconds(5 * f.period);
    ASSERT_EQ(first.frames.size(), 3u) << "the first stack goes on once the second is full";
    EXPECT_EQ(other.frames, (std::vector<std::uint64_t>{first.frames[0], first.frames[1]}));
}

TEST(StackInteractableZoneSettings, TheInteractionTimeIsAtLeastAHundredthOfASecond) {
    ZoneFixture<ObjectProducerZone> fixture;
    // Set before Start(), so the zone starts with a time of zero and has to raise it to its
    // minimum.
    fixture.period = 0.0f;
    fixture.Start();
    EXPECT_EQ(fixture.zone.InteracionTime(), Brenvik::IdleGame::StackInteractableZone::MinInteractionTime);
}

}  // namespace
