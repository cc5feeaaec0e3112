/*
 * Feeds prisoners into a shop's line, stocks the shelf by hand and checks places, moods and sales.
 * A sale needs an arrived head, enough goods and room in the distributor behind the line. The
 * first fixture argument is the number of goods a sale takes, the second the count that Sold
 * reports.
 */
#include "Game/Prisoners/QueueContainer.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"

namespace {

using TestSupport::PrisonerFixture;
using TestSupport::ShopFixture;

TEST(QueueContainerTest, ALineOfFiveClosesUpAsTheHeadIsServed) {
    ShopFixture f(1, 1);
    f.world.Start();
    const auto prisoners = f.Feed(f.line, 5, {-6, 0, -6});
    // `head` is the index of the prisoner now in front; those before it have been served and are
    // skipped. Each one behind is measured against the actual place of the one ahead, one unit
    // towards -z: with head 1, prisoner 2 belongs near (0, 0, -1).
    const auto expectLine = [&](std::size_t head) {
        EXPECT_LT(PrisonerFixture::FlatDistance(prisoners[head]->Node().Position(), {0, 0, 0}), 0.2f);
        for (std::size_t i = head + 1; i < prisoners.size(); ++i) {
            const glm::vec3 ahead = prisoners[i - 1]->Node().Position();
            EXPECT_LT(
                PrisonerFixture::FlatDistance(prisoners[i]->Node().Position(), ahead + glm::vec3(0, 0, -1)),
                0.2f)
                << "place " << i;
        }
    };
    ASSERT_TRUE(f.world.StepUntil([&] { return ShopFixture::AllArrived(f.line); }, 10.0));
    expectLine(0);
    // The priority follows the place in line: the head has 1, the fifth prisoner 5.
    for (std::size_t i = 0; i < prisoners.size(); ++i)
        EXPECT_EQ(prisoners[i]->Agent()->AvoidancePriority(), static_cast<int>(i) + 1);

    f.Stock(1);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.line.Count() == 4; }, 1.0));
    EXPECT_EQ(f.distributor.PrisonerQueueList().front().Get(), prisoners[0]);
    ASSERT_TRUE(f.world.StepUntil([&] { return ShopFixture::AllArrived(f.line); }, 5.0));
    expectLine(1);
    EXPECT_EQ(f.line.PrisonerQueueList().front().Get(), prisoners[1]);
}

TEST(QueueContainerTest, AShortShelfAngersTheArrivedAndAStockCalmsThemEvenWithNowhereToGo) {
    ShopFixture f(2, 3, 0);  // the distributor takes nobody
    f.world.Start();
    const auto prisoners = f.Feed(f.line, 3, {-6, 0, -6});
    ASSERT_TRUE(f.world.StepUntil([&] { return ShopFixture::AllArrived(f.line); }, 10.0));
    f.Stock(1);  // one short of a sale
    f.world.StepSeconds(0.3);
    for (PrisonerMover* p : prisoners) EXPECT_TRUE(p->IsAngry());

    // A newcomer still walking is not angered.
    PrisonerMover& late = *f.Feed(f.line, 1, {-20, 0, -20}).front();
    f.world.StepSeconds(0.3);
    EXPECT_FALSE(late.IsAngry());

    // The shelf now holds the 2 goods a sale needs, which is enough to calm the line. With no room
    // behind it nobody is handed over, so the goods stay on the shelf and no sale is reported.
    f.Stock(1);
    f.world.StepSeconds(0.3);
    for (PrisonerMover* p : prisoners) EXPECT_FALSE(p->IsAngry());
    EXPECT_EQ(f.line.Count(), 4);
    EXPECT_TRUE(f.sold.empty());
    EXPECT_EQ(f.shelf.Count(), 2);
}

TEST(QueueContainerTest, EachServedHeadIsOneSaleOfItsCount) {
    ShopFixture f(2, 3);
    f.world.Start();
    const auto prisoners = f.Feed(f.line, 3, {-6, 0, -6});
    f.Stock(5);
    // Five goods at two a sale serve two prisoners and leave one, too few for the third.
    ASSERT_TRUE(f.world.StepUntil([&] { return f.line.Count() == 1 && f.shelf.Count() == 1; }, 10.0));
    // The extra time shows that no third sale follows and lets the one left waiting turn angry.
    f.world.StepSeconds(2.0);
    EXPECT_EQ(f.sold, (std::vector<int>{3, 3}));
    EXPECT_EQ(f.line.Count(), 1);
    EXPECT_TRUE(prisoners[2]->IsAngry());
    EXPECT_FALSE(prisoners[0]->IsAngry());
    EXPECT_FALSE(prisoners[1]->IsAngry());
}

}  // namespace
