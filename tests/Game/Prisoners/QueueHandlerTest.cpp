/*
 * Checks how a queue chooses where its head goes, when it holds the head back, and what a
 * hand-over reports. The choice tests use a distributor with three target lines, each open while
 * its room's object is active; the last two use a shop line with a distributor behind it. Tests
 * set up rooms and settings, start the world, feed prisoners in and count them after a known
 * number of passes.
 */
#include "Game/Prisoners/QueueHandler.h"

#include <gtest/gtest.h>

#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/PlayerQueueConteiner.h"
#include "QueueFixture.h"
#include "ShopFixture.h"

namespace {

using TestSupport::QueueFixture;
using TestSupport::ShopFixture;

/// A plain distributor in front of three lines A, B, C; each opened by a room of its own.
struct ChoiceFixture : QueueFixture {
    // The source makes a pass every 0.25 s and moves one prisoner at most, so the step lengths in
    // the tests translate into numbers of moves.
    Distributor& source = MakeQueue<Distributor>("Source", {0, 0, 0}, 20, 0.25f);
    PlayerQueueConteiner& a = MakeQueue<PlayerQueueConteiner>("A", {-8, 0, 10}, 5);
    PlayerQueueConteiner& b = MakeQueue<PlayerQueueConteiner>("B", {0, 0, 10}, 5);
    PlayerQueueConteiner& c = MakeQueue<PlayerQueueConteiner>("C", {8, 0, 10}, 5);
    Store& roomA = Open(a, "RoomA");
    Store& roomB = Open(b, "RoomB");
    Store& roomC = Open(c, "RoomC");
    ChoiceFixture() { SetQueues(source, {&a, &b, &c}); }
};

TEST(QueueHandlerTest, TheHeadGoesToTheLeastFilledOpenQueueSkippingClosedOnes) {
    ChoiceFixture f;
    f.roomB.Object().SetActive(false);
    f.world.Start();
    f.Feed(f.a, 1, {-8, 0, 5});
    f.Feed(f.source, 4, {0, 0, -4});
    f.world.StepSeconds(0.3);  // one pass: A has 1, B is closed, so C
    EXPECT_EQ(f.c.Count(), 1);
    EXPECT_EQ(f.b.Count(), 0);
    f.world.StepSeconds(0.25);  // A and C tie: the earlier in the list
    EXPECT_EQ(f.a.Count(), 2);
    // Two more passes move the last two. A began with 1 and the source with 4, so A and C together
    // end with 5.
    f.world.StepSeconds(0.5);
    EXPECT_EQ(f.a.Count() + f.c.Count(), 5);
    EXPECT_EQ(f.b.Count(), 0);
    EXPECT_EQ(f.source.Count(), 0);
}

TEST(QueueHandlerTest, NothingMovesWhileTheFirstQueueOfTheListIsClosedOrTheChosenOneIsFull) {
    ChoiceFixture f;
    f.roomA.Object().SetActive(false);
    f.world.Start();
    // B and C are open and empty, yet nobody moves: a closed first queue holds up the whole pass.
    f.Feed(f.source, 2, {0, 0, -4});
    f.world.StepSeconds(1.0);
    EXPECT_EQ(f.source.Count(), 2);

    f.roomA.Object().SetActive(true);
    // Five prisoners fill each line to its size of 5. The least filled line is then full as well,
    // and the head stays where it is.
    f.Feed(f.a, 5, {-8, 0, 0});
    f.Feed(f.b, 5, {0, 0, 0});
    f.Feed(f.c, 5, {8, 0, 0});
    f.world.StepSeconds(1.0);
    EXPECT_EQ(f.source.Count(), 2);
}

TEST(QueueHandlerTest, APassWithEveryQueueDroppedIsSkipped) {
    ChoiceFixture f;
    // A remains open but has no places, while B and C are closed, so no line is left to choose
    // from. The pass must cope with that and keep the head.
    TestSupport::SetSetting(f.a, "_startPoolSize", 0);
    f.roomB.Object().SetActive(false);
    f.roomC.Object().SetActive(false);
    f.world.Start();
    f.Feed(f.source, 1, {0, 0, -4});
    f.world.StepSeconds(1.0);
    EXPECT_EQ(f.source.Count(), 1);
}

TEST(QueueHandlerTest, ArrivalsRaisePoolPrisonerAddedFromTheTutorialCountOn) {
    ShopFixture f(1, 1);
    TestSupport::SetSetting(f.distributor, "_countForTutor", 2);
    int raised = 0;
    // Three prisoners arrive and the event starts with the second, so it fires twice. The first
    // call sees raised = 1 with 2 arrivals, the second raised = 2 with 3, hence raised + 1.
    auto log = f.distributor.PoolPrisonerAdded.Subscribe([&] {
        ++raised;
        EXPECT_EQ(f.distributor.ArrivalCount(), raised + 1);
    });
    f.world.Start();
    f.Feed(f.line, 3, {-6, 0, -6});
    f.Stock(3);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.line.Count() == 0; }, 10.0));
    EXPECT_EQ(raised, 2);
}

TEST(QueueHandlerTest, AHandOverToTheEndOfThePipelineSendsTheHeadOutAndSells) {
    ShopFixture f(1, 4);
    // An empty target list makes the distributor the end of the pipeline. The line then sends its
    // head to _exit, and the distributor's count stays 0.
    ShopFixture::SetQueues(f.distributor, {});
    Engine::SceneObject& exit = f.MakePoint({-10, 0, 10}, "Exit");
    TestSupport::SetSetting(f.line, "_exit", &exit);
    f.world.Start();
    PrisonerMover& prisoner = *f.Feed(f.line, 1, {-3, 0, -3}).front();
    // Starting in the dirty suit shows that the clean outfit checked below comes from the
    // hand-over.
    prisoner.EnableDirtySuit();
    f.Stock(1);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.line.Count() == 0; }, 5.0));
    EXPECT_EQ(f.distributor.Count(), 0);
    EXPECT_EQ(prisoner.NextPoint(), &exit);
    EXPECT_EQ(prisoner.CurrentOutfit(), PrisonerMover::Outfit::Clean);
    EXPECT_EQ(f.sold, (std::vector<int>{4}));
}

}  // namespace
