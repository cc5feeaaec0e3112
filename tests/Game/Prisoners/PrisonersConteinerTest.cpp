/*
 * Drives the prisoner pool through a closed loop and checks that it hands out the same prisoners
 * again, gives null once it is empty and resets those that return. The fixture links start pool,
 * exit counter and exit volume by settings, starts the world and then sets the start pool working.
 * The tests step time and watch the active flag of the pooled objects, which tells a prisoner on
 * the road from one at rest.
 */
#include "Game/Prisoners/PrisonersConteiner.h"

#include <set>

#include <gtest/gtest.h>

#include "Game/Prisoners/ClothOnExit.h"
#include "Game/Prisoners/ExitClothQueueContainer.h"
#include "Game/Prisoners/FinishTrigger.h"
#include "Game/Prisoners/StartPool.h"
#include "StationFixture.h"

namespace {

using TestSupport::SetSetting;

/// The shortest road: the start pool takes prisoners from the pool, the exit counter serves them by
/// itself and sends them out of the pipeline to the exit volume, where the pool takes them back.
struct RoadFixture : TestSupport::StationFixture {
    PrisonersConteiner& pool = world.Make<PrisonersConteiner>("Pool");
    StartPool& start = MakeQueue<StartPool>("StartPool", {0, 0, 0}, 5, 0.5f);
    ExitClothQueueContainer& counter = MakeQueue<ExitClothQueueContainer>("ExitCounter", {6, 0, 0}, 3, 0.25f);
    ClothOnExit& cloth = world.Make<ClothOnExit>("ClothOnExit");
    Distributor& out = MakeQueue<Distributor>("Out", {8, 0, 0}, 3);
    FinishTrigger& exit = MakeVolume<FinishTrigger>("Exit", {14, 0, 0}, {1.5f, 2, 1.5f});
    std::set<const PrisonerMover*> seen;

    explicit RoadFixture(int poolSize) {
        pool.Node().SetPosition({-6, 0, 0});
        PrisonerMover& model = MakeBodiedPrisoner({-20, 0, -20});
        // The model is switched off before the world starts. The scene search at the end of the
        // first test passes true and so still finds it among the inactive objects.
        model.Object().SetActive(false);
        SetSetting(pool, "_prisoner", &model);
        SetSetting(pool, "_countPrisoners", poolSize);
        SetSetting(pool, "_finishTrigger", &exit);
        SetSetting(start, "_prisonersConteiner", &pool);
        SetSetting(start, "_spawnTimeOut", 0.5f);
        SetQueues(start, {&counter});
        Open(start, "StartOpen");
        cloth.Node().SetPosition({6, 0, 1.5f});
        // The cloth counter doubles as the facility that opens this line, so deactivating its
        // object closes the counter, as the second test does.
        SetSetting(counter, "_store", &cloth);
        SetSetting(counter, "_distributor", &out);
        SetSetting(counter, "_timeForWashing", 0.5f);
        // This is the same object the pool has as its _finishTrigger: the point the counter sends
        // prisoners to is also where they are taken back, which closes the loop. The distributor
        // gets no queues, which makes it the end of the pipeline.
        SetSetting(counter, "_exit", &exit.Object());
        world.Start();
        start.SetWorking(true);
    }
};

TEST(PrisonersConteinerTest, FiftyRoundTripsRecycleTheSamePrisonersAndThePoolNeverGrows) {
    RoadFixture f(6);
    ASSERT_EQ(f.pool.Size(), 6);
    EXPECT_EQ(f.pool.InactiveCount(), 6);
    int sales = 0;
    auto sold = f.cloth.Sold.Subscribe([&](int) { ++sales; });
    // The condition also collects data: each time it is evaluated it records the pooled prisoners
    // that are active. A set holds each pointer once, so its size is the number of different
    // prisoners seen. The limit of 600 s allows 12 s a sale.
    ASSERT_TRUE(f.world.StepUntil(
        [&] {
            for (const auto& p : f.pool.All())
                if (p->Object().ActiveSelf()) f.seen.insert(p.Get());
            return sales >= 50;
        },
        600.0));
    EXPECT_EQ(f.pool.Size(), 6);
    EXPECT_EQ(f.seen.size(), 6u);  // only the pool's own prisoners ever walked
    EXPECT_EQ(f.world.GetScene().FindComponents<PrisonerMover>(true).size(),
              7u);  // the pool's six and the model

    // With the supply stopped the road drains. All six have to be back before the positions are
    // compared, or some would still be walking.
    f.start.SetWorking(false);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.pool.InactiveCount() == 6; }, 60.0));
    for (const auto& p : f.pool.All())
        EXPECT_LT(TestSupport::StationFixture::FlatDistance(p->Node().Position(), f.pool.Node().Position()), 0.01f);
}

TEST(PrisonersConteinerTest, AFullPipelineTakesNoMoreAndARecycledPrisonerStartsDirtyAtThePool) {
    RoadFixture f(2);
    SetSetting(f.cloth, "_count", 1);
    f.cloth.Object().SetActive(false);  // the exit counter is closed: nobody leaves the start pool
    // At one spawn per 0.5 s, ten seconds have room for about 20, and the start line has five
    // places. The count still stops at 2, so the limit here is the empty pool.
    f.world.StepSeconds(10.0);
    EXPECT_EQ(f.start.Count(), 2);
    EXPECT_EQ(f.pool.InactiveCount(), 0);
    EXPECT_EQ(f.pool.GetPrisoner(), nullptr);

    PrisonerMover& first = *f.start.PrisonerQueueList().front();
    // The washed suit makes the later outfit check meaningful: Dirty can then only come from a
    // reset on the way through the pool.
    first.EnableWashedSuit();
    f.cloth.Object().SetActive(true);
    ASSERT_TRUE(f.world.StepUntil([&] { return !first.Object().ActiveSelf(); }, 30.0));
    // Two waits are needed, first for inactive and then for active. The prisoner is active to
    // begin with, so waiting for active alone would succeed at once without a round trip.
    ASSERT_TRUE(f.world.StepUntil([&] { return first.Object().ActiveSelf(); }, 5.0));
    EXPECT_EQ(first.CurrentOutfit(), PrisonerMover::Outfit::Dirty);
    // The tolerance is 1.0 because the prisoner may already have taken its first steps away from
    // the pool.
    EXPECT_LT(TestSupport::StationFixture::FlatDistance(first.Node().Position(), f.pool.Node().Position()), 1.0f);
}

}  // namespace
