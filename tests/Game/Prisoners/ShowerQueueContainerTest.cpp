/*
 * Feeds prisoners into a shower queue and steps game time to see when a wash starts, pauses,
 * restarts and ends in a sale. Each test first waits until the prisoner has arrived, then places
 * carriers on the floor trigger, which decides whether the wash runs. A finished wash shows in the
 * shower's sales, in the event log and in the prisoner's move to the distributor.
 */
#include "Game/Prisoners/ShowerQueueContainer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Prisoners/Shower.h"
#include "StationFixture.h"

namespace {

using Brenvik::IdleGame::AssistantCollision;
using Brenvik::IdleGame::PlayerCollision;
using Brenvik::IdleGame::Trigger;
using Brenvik::IdleGame::TriggerForPrisoners;
using TestSupport::SetSetting;

// Settings go in before the constructor starts the world and the log is subscribed after it, so a
// test begins with a running scene and an empty log.
struct ShowerFixture : TestSupport::StationFixture {
    ShowerQueueContainer& queue = MakeQueue<ShowerQueueContainer>("ShowerQueue", {0, 0, 0}, 3, 0.2f);
    Shower& shower = world.Make<Shower>("Shower");
    // It has two places and the queue beyond it is made with size 0, so two prisoners fill it and
    // stay there.
    Distributor& after = MakeDistributor("AfterShower", {0, 0, 8}, 2);
    // Stands 4 units from the cubicle, so a prisoner waiting in there is not on the floor that the
    // carriers step on.
    Trigger& floor = MakeVolume<Trigger>("ShowerFloor", {4, 0, 0}, {1.5f, 2, 1.5f});
    TriggerForPrisoners& cubicle = MakeVolume<TriggerForPrisoners>("Cubicle", {0, 0, 0}, {1.2f, 2, 1.2f});
    Engine::SceneObject& player = MakeCarrier<PlayerCollision>("Player");
    Engine::SceneObject& assistant = MakeCarrier<AssistantCollision>("Assistant");
    std::vector<std::string> log;

    ShowerFixture() {
        SetSetting(floor, "_everyCarrier", true);
        shower.Node().SetPosition({0, 0, 1.5f});
        SetSetting(queue, "_store", &shower);
        SetSetting(queue, "_distributor", &after);
        SetSetting(queue, "_showerTrigger", &floor);
        SetSetting(queue, "_triggerForPrisoners", &cubicle);
        SetSetting(queue, "_timeForWashing", 2.0f);
        SetSetting(queue, "_isInShowerQueue", true);
        Open(after, "AfterShowerOpen");
        world.Start();
        sold = shower.Sold.Subscribe([this](int) { log.push_back("sold"); });
        washed = queue.PrisonerWashEnded.Subscribe([this] { log.push_back("washed"); });
    }
    Engine::Subscription sold, washed;
};

TEST(ShowerQueueContainerTest, TheWashRunsOnlyWhileACarrierStandsOnTheFloorAndRestartsFromTheFullTime) {
    ShowerFixture f;
    PrisonerMover& p = f.FeedOne(f.queue, {-3, 0, 0});
    // Nobody on the floor: the prisoner walks in and waits, nothing runs.
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsBusy() && p.PathEnded(); }, 5.0));
    // Longer than the 2 s wash, so a wash that needed no carrier would have ended in a sale by
    // now.
    f.world.StepSeconds(3.0);
    EXPECT_FALSE(f.queue.IsWashing());
    EXPECT_EQ(f.shower.SalesMade(), 0);

    f.Place(f.player, {4, 0, 0});
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsWashing(); }, 1.0));
    f.world.StepSeconds(1.5);  // three quarters done
    f.Place(f.player, TestSupport::StationFixture::Away);
    f.world.StepSeconds(5.0);  // paused: no sale however long
    EXPECT_EQ(f.shower.SalesMade(), 0);
    // IsWashing stays true through a pause: it tells that a wash has begun, not that it is
    // advancing.
    EXPECT_TRUE(f.queue.IsWashing());

    f.Place(f.player, {4, 0, 0});
    // Place has already stepped 0.1 s, so at most 1.8 s of the new wash have passed after this
    // step and about 2.3 s after the next one; the 2 s mark lies between the two checks.
    f.world.StepSeconds(1.7);  // would have ended had the old wash gone on
    EXPECT_EQ(f.shower.SalesMade(), 0);
    f.world.StepSeconds(0.5);
    EXPECT_EQ(f.shower.SalesMade(), 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"sold", "washed"}));
    EXPECT_EQ(f.queue.Count(), 0);
    EXPECT_EQ(f.after.Count(), 1);
    EXPECT_EQ(p.CurrentOutfit(), PrisonerMover::Outfit::Clean);
}

TEST(ShowerQueueContainerTest, TheWashGoesOnWhileAnyCarrierStandsOnTheFloor) {
    ShowerFixture f;
    PrisonerMover& p = f.FeedOne(f.queue, {-3, 0, 0});
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsBusy() && p.PathEnded(); }, 5.0));
    f.Place(f.player, {4, 0, 0});
    f.Place(f.assistant, {4.2f, 0, 0.2f});
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsWashing(); }, 1.0));
    f.world.StepSeconds(0.5);
    // The player walks off; the assistant standing there keeps the water running.
    f.Place(f.player, TestSupport::StationFixture::Away);
    EXPECT_TRUE(f.queue.IsCarrierOn());
    // An unbroken wash has at most 2 - 0.5 - 0.1 = 1.4 s left here, while one restarted when the
    // player left would need about 1.9 s and miss the 1.8 s limit.
    ASSERT_TRUE(f.world.StepUntil([&] { return f.shower.SalesMade() == 1; }, 1.8));
    EXPECT_EQ(p.CurrentOutfit(), PrisonerMover::Outfit::Clean);
    f.Place(f.assistant, TestSupport::StationFixture::Away);
    EXPECT_FALSE(f.queue.IsCarrierOn());
}

TEST(ShowerQueueContainerTest,
     AWashEndingWithTheDistributorFullKeepsThePrisonerAndIsRepeatedOnceThereIsRoom) {
    ShowerFixture f;
    PrisonerMover& p = f.FeedOne(f.queue, {-3, 0, 0});
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsBusy() && p.PathEnded(); }, 5.0));
    f.Place(f.player, {4, 0, 0});
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsWashing(); }, 1.0));
    // The distributor fills up during the wash (its onward queue takes nobody).
    f.FeedOne(f.after, {0, 0, 10});
    f.FeedOne(f.after, {1, 0, 10});
    // Twice the wash time: the wash runs out with no place to hand the prisoner to, so there is no
    // sale and no event, and the prisoner stays in the queue.
    f.world.StepSeconds(4.0);
    EXPECT_EQ(f.shower.SalesMade(), 0);
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.queue.IsBusy());
    EXPECT_FALSE(f.queue.IsWashing());  // a full distributor starts no new wash
    EXPECT_EQ(f.queue.Count(), 1);

    // Room again: a new wash from the full time, one sale.
    QueueHandler& beyond = *f.after.Queues().front();
    // Once the onward queue has places and is open, the distributor can pass its prisoners on. The
    // player has stood on the floor all along, so nobody has to step on again for the new wash.
    SetSetting(beyond, "_startPoolSize", 5);
    f.Open(beyond, "BeyondOpen");
    ASSERT_TRUE(f.world.StepUntil([&] { return f.queue.IsWashing(); }, 3.0));
    f.world.StepSeconds(1.8);
    EXPECT_EQ(f.shower.SalesMade(), 0);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.shower.SalesMade() == 1; }, 1.0));
    EXPECT_EQ(f.queue.Count(), 0);
    EXPECT_FALSE(f.queue.IsBusy());
}

}  // namespace
