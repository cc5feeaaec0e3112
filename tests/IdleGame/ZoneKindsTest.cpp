// What each kind of stack-interactable zone exchanges: the consumer, the pickup point and the trash.
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/SceneNode.h"
#include "IdleGame/ObjectConsumerZone.h"
#include "IdleGame/ObjectTransferZone.h"
#include "IdleGame/TrashZone.h"
#include "ZoneFixture.h"

namespace {

using namespace Brenvik::IdleGame;
using namespace TestSupport;
using Model::StackableObject;

// The exchange itself, callable from a test.
template <typename Zone>
struct Open : Zone {
    using Zone::CanInteract;
    using Zone::InteractAction;
};

// Lists the layer of each item in the order Data() gives, so one comparison checks both which
// items remain and how they are ordered.
std::vector<int> Layers(const StackPresenter& stack) {
    std::vector<int> layers;
    for (const StackableObject* item : stack.Data()) layers.push_back(item->Layer());
    return layers;
}

// ZoneFixture is a base class, so its world exists before the member initialisers here create
// objects in it. The shelf holds 4 items and its mask 1 << 2 has only bit 2 set, so it accepts
// layer 2 and nothing else.
struct ObjectConsumerZoneTest : ::testing::Test, ZoneFixture<Open<ObjectConsumerZone>> {
    Engine::SceneObject& player = MakeCarrier("Player", 5, true);
    StackPresenter& shelf = AddStack(world.CreateObject("Shelf"), 4, 1 << 2);

    // The shelf becomes the zone's own stack before Start(), so the world never runs with the zone
    // unwired.
    void SetUp() override {
        SetSetting(zone, "_selfStack", &shelf);
        Start();
    }
};

TEST_F(ObjectConsumerZoneTest, TakesTheOldestItemTheShelfAcceptsFromEachVisitorEachPeriod) {
    // Index 0 is layer 1, which the mask refuses, so the first exchange has to skip it and take
    // index 1. Keeping the pointer tells that item from the equal one at index 2.
    Fill(Stack(player), {1, 2, 2});
    StackableObject* second = Stack(player).Data()[1];
    Enter(player);
    world.StepSeconds(period);
    EXPECT_EQ(Layers(Stack(player)), (std::vector<int>{1, 2}));
    EXPECT_EQ(shelf.Data(), std::vector<StackableObject*>{second}) << "index 1, the oldest of layer 2";
    // The longer run moves the other layer 2 item and then has nothing left to take, so the timer
    // rests at zero instead of counting towards another exchange.
    world.StepSeconds(1.0);
    EXPECT_EQ(Layers(Stack(player)), std::vector<int>{1}) << "the shelf takes no layer 1";
    EXPECT_EQ(shelf.Count(), 2);
    EXPECT_EQ(zone.Timer().TimeLeft(), 0.0f);
}

// Five acceptable items meet four places, so one stays with the player. CanInteract is the
// question to ask first: calling InteractAction when it says no throws rather than doing nothing.
TEST_F(ObjectConsumerZoneTest, StopsWhenTheShelfIsFullAndAnExchangeWithNothingToTakeFails) {
    Fill(Stack(player), {2, 2, 2, 2, 2});
    Enter(player);
    world.StepSeconds(2.0);
    EXPECT_EQ(shelf.Count(), 4);
    EXPECT_EQ(Stack(player).Count(), 1);
    EXPECT_FALSE(zone.CanInteract(Stack(player)));
    EXPECT_THROW(zone.InteractAction(Stack(player)), Engine::InvalidOperationError);
}

// The player is the receiver here: SetUp gives it room for 2 items and the mask 1 << 4, so only
// layer 4 can be handed over. The subscription is declared after the counter its callback changes,
// so it is destroyed before that counter.
struct ObjectTransferZoneTest : ::testing::Test, ZoneFixture<Open<ObjectTransferZone>> {
    Engine::SceneObject& player = MakeCarrier("Player", 0, true);
    StackPresenter& tray = AddStack(world.CreateObject("Tray"), 10);
    int transfers = 0;
    Engine::Subscription transfered;

    void SetUp() override {
        SetSetting(Stack(player), "_capacity", 2);
        SetSetting(Stack(player), "_stackableTypes._value", 1 << 4);
        SetSetting(zone, "_selfStack", &tray);
        Start();
        transfered = zone.Transfered.Subscribe([this] { ++transfers; });
    }
};

TEST_F(ObjectTransferZoneTest, HandsOutTheOldestItemTheVisitorAcceptsAndTellsOfEach) {
    // Layer 5 at index 0 is refused, so index 1 goes first. The second exchange fills the player's
    // 2 places, which leaves {5, 4} in the tray even though its last item would still be accepted.
    Fill(tray, {5, 4, 4, 4});
    StackableObject* firstFour = tray.Data()[1];
    Enter(player);
    world.StepSeconds(period);
    EXPECT_EQ(Stack(player).Data(), std::vector<StackableObject*>{firstFour});
    EXPECT_EQ(transfers, 1);
    world.StepSeconds(1.0);
    EXPECT_EQ(Stack(player).Count(), 2) << "up to the visitor's capacity";
    EXPECT_EQ(transfers, 2);
    EXPECT_EQ(zone.Count(), 2);
    EXPECT_EQ(Layers(tray), (std::vector<int>{5, 4}));
}

TEST_F(ObjectTransferZoneTest, AnExchangeWithNothingAcceptedFails) {
    Fill(tray, {5});
    EXPECT_FALSE(zone.CanInteract(Stack(player)));
    EXPECT_THROW(zone.InteractAction(Stack(player)), Engine::InvalidOperationError);
    // The failed exchange must not raise Transfered, or listeners would count a transfer that
    // never took place.
    EXPECT_EQ(transfers, 0);
}

// Only layer 3 is trash under the mask 1 << 3. The trigger is placed at the origin so that a
// thrown item's height falls from its starting 4 towards 0.
struct TrashZoneTest : ::testing::Test, ZoneFixture<Open<TrashZone>> {
    Engine::SceneObject& player = MakeCarrier("Player", 5, true);

    void SetUp() override {
        trigger.Node().SetPosition({0, 0, 0});
        SetSetting(zone, "_layers._value", 1 << 3);
        Start();
    }
};

TEST_F(TrashZoneTest, TheItemLeavesTheStackAtOnceFliesForASecondAndIsDestroyed) {
    Fill(Stack(player), {1, 3, 3});
    // The item and its scene object are taken before the exchange, because afterwards the stack no
    // longer leads to them. The Ref turns false once the object is destroyed, which the last check
    // relies on.
    StackableObject* trash = Stack(player).Data()[1];
    Engine::Ref<Engine::SceneObject> thrown = &trash->View()->Object();
    thrown->Node().SetPosition({0, 4, 0});
    Enter(player);
    // Stepping until the count drops, not for a fixed time, makes the half seconds below count
    // from the throw itself.
    world.StepUntil([&] { return Stack(player).Count() == 2; }, 1.0);
    EXPECT_EQ(Layers(Stack(player)), (std::vector<int>{1, 3}));
    world.StepSeconds(0.5);
    ASSERT_TRUE(thrown);
    const float height = thrown->Node().Position().y;
    EXPECT_GT(height, 0.0f);
    EXPECT_LT(height, 4.0f) << "on its way to the zone";
    world.StepSeconds(0.5);
    EXPECT_FALSE(thrown) << "destroyed on landing";
}

TEST_F(TrashZoneTest, AnExchangeWithNoItemOfTheMaskFailsWithItsMessage) {
    Fill(Stack(player), {1, 2});
    EXPECT_FALSE(zone.CanInteract(Stack(player)));
    try {
        // A call that returns normally falls through to FAIL(). The count at the end shows that
        // the refused exchange left the stack as it was.
        zone.InteractAction(Stack(player));
        FAIL() << "no failure";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Can't remove object from stack");
    }
    EXPECT_EQ(Stack(player).Count(), 2);
}

}  // namespace
