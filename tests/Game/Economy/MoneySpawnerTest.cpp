// The bill pool of a sale point: when bills appear, where, how many at most, and when they freeze.
#include "Game/Economy/MoneySpawner.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Game/Economy/MoneyFixture.h"

using TestSupport::MoneyFixture;

namespace {

// Compares x and z only, because a bill falls away below its point. Returns the first active
// match, or null if there is none.
Money* ActiveBillAt(const MoneyFixture& f, const Engine::SceneNode& point) {
    for (const auto& bill : f.spawner.Bills()) {
        const glm::vec3 d = bill->Node().Position() - point.Position();
        if (bill->Object().ActiveSelf() && glm::length(glm::vec2(d.x, d.z)) < 0.05f) return bill.Get();
    }
    return nullptr;
}

}  // namespace

TEST(MoneySpawnerTest, ThePoolIsMadeInactiveUnderThePileWhenTheSpawnerIsCreated) {
    MoneyFixture f(5);
    f.world.Start();
    // One bill for each unit of the maximum count, all made at the start and before any sale.
    ASSERT_EQ(f.spawner.Bills().size(), 5u);
    for (const auto& bill : f.spawner.Bills()) {
        EXPECT_FALSE(bill->Object().ActiveSelf());
        EXPECT_EQ(bill->Node().Parent(), &f.pileObject.Node());
    }
}

TEST(MoneySpawnerTest, ASaleDropsOneBillEveryFifthOfASecondAtThePointsInTurn) {
    MoneyFixture f(5, 3);
    f.world.Start();
    f.store.Sell(4);
    const double soldAt = f.world.GetTime().Elapsed();
    std::vector<double> appeared;
    f.world.StepUntil(
        [&] {
            // A loop and not a single test, so bills that appear in the same frame each get their
            // own time.
            while (static_cast<int>(appeared.size()) < f.Active())
                appeared.push_back(f.world.GetTime().Elapsed() - soldAt);
            return appeared.size() == 4;
        },
        2.0);
    ASSERT_EQ(appeared.size(), 4u);
    // The expected times are 0.2, 0.4, 0.6 and 0.8 seconds, each allowed one frame of error
    // because bills are only seen at frame ends.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(appeared[i], 0.2 * static_cast<double>(i + 1), 1.0 / 60 + 1e-6);
    EXPECT_EQ(f.spawned, 4);
    EXPECT_EQ(f.spawner.CurrentCount(), 4);
    // Four bills, three points: the fourth lands on the first point again, beside the first bill.
    f.world.StepSeconds(0.1);
    int onFirst = 0;
    for (const auto& bill : f.spawner.Bills()) {
        const glm::vec3 d = bill->Node().Position() - f.points[0]->Position();
        if (bill->Object().ActiveSelf() && glm::length(glm::vec2(d.x, d.z)) < 0.05f) ++onFirst;
    }
    EXPECT_EQ(onFirst, 2);
    EXPECT_NE(ActiveBillAt(f, *f.points[1]), nullptr);
    EXPECT_NE(ActiveBillAt(f, *f.points[2]), nullptr);
}

TEST(MoneySpawnerTest, AFullPileDropsNothingForTheExcessAndRaisesNothingForIt) {
    MoneyFixture f(5);
    f.world.Start();
    f.store.Sell(4);
    f.world.StepSeconds(1.0);
    ASSERT_EQ(f.Lying(), 4);
    // Cleared so that only the second sale's events are counted.
    f.spawned = 0;
    // Four bills lie and one is free. The first of the three fits after 0.2 seconds; the other two
    // find the pool empty, and the long wait below shows that they are dropped and not kept for
    // later.
    f.store.Sell(3);
    f.world.StepSeconds(0.25);
    EXPECT_EQ(f.Lying(), 5);
    EXPECT_EQ(f.spawned, 1);
    f.world.StepSeconds(1.0);
    EXPECT_EQ(f.Lying(), 5);
    EXPECT_EQ(f.spawned, 1);
}

TEST(MoneySpawnerTest, OverlappingSalesNeverShowMoreThanThePool) {
    MoneyFixture f(6);
    f.world.Start();
    int most = 0;
    for (int sale = 0; sale < 12; ++sale) {
        // The sizes run 1, 2, 3, 4 three times over, 30 bills for a pool of 6. Nine frames are
        // shorter than the 0.2 second drop interval, so a new sale begins while earlier ones are
        // still dropping.
        f.store.Sell(1 + sale % 4);
        for (int frame = 0; frame < 9; ++frame) {
            f.world.StepFrames(1);
            // Sampled each frame, because a brief excess would be gone by the end.
            most = std::max(most, f.Active());
        }
    }
    f.world.StepSeconds(1.0);
    EXPECT_EQ(most, 6);
    EXPECT_EQ(f.Lying(), 6);
    EXPECT_EQ(f.spawner.CurrentCount(), 6);
}

TEST(MoneySpawnerTest, ABillFallsFreelyUntilTwoSecondsAfterItAppearedThenFreezes) {
    MoneyFixture f(5);
    f.world.Start();
    f.store.Sell(1);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.Active() == 1; }, 1.0));
    const double appeared = f.world.GetTime().Elapsed();
    // Looked up as soon as it appears, at the first point, where a fresh spawner's first bill
    // goes.
    Money* bill = ActiveBillAt(f, *f.points[0]);
    ASSERT_NE(bill, nullptr);
    auto* body = bill->GetComponent<Engine::RigidBody>();
    EXPECT_FALSE(body->IsKinematic());
    const float dropHeight = bill->Node().Position().y;
    // Stops just short of two seconds to show that the body is still free, then the wait below
    // catches the frame in which it freezes.
    f.world.StepSeconds(1.9);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_LT(bill->Node().Position().y, dropHeight - 0.5f) << "the bill falls onto the pile";
    ASSERT_TRUE(f.world.StepUntil([&] { return body->IsKinematic(); }, 0.5));
    EXPECT_NEAR(f.world.GetTime().Elapsed() - appeared, 2.0, 1.0 / 60 + 1e-6);
}
