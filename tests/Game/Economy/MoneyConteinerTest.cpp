// A money pile pays its bills into the player's balance: once each, while the player stands on it.
#include "Game/Economy/MoneyConteiner.h"

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Game/Economy/MoneyFixture.h"

using TestSupport::Inside;
using TestSupport::MoneyFixture;
using TestSupport::Outside;
using TestSupport::WalkTo;

// Checks the whole round trip of pooled bills: lying on the pile, flying under the player's node,
// then inactive under the pile again.
TEST(MoneyConteinerTest, StepOntoFiveBillsPaysFiftyAtOnceAndTheBillsFlyBackIntoThePool) {
    MoneyFixture f(5);
    f.world.Start();
    f.store.Sell(5);
    // Bills drop 0.2 seconds apart, so five need 1.0 second and the rest is margin.
    f.world.StepSeconds(1.2);
    ASSERT_EQ(f.Lying(), 5);
    std::vector<int> changes;
    // Subscribed only after the bills are down, so the list holds just the changes made by walking
    // on. Five separate steps of 10 show that each bill pays by itself, where one lump payment
    // would give a single 50.
    auto sub = f.balance.BalanceChanged.Subscribe([&](int value) { changes.push_back(value); });

    WalkTo(f.world, f.player, Inside);
    EXPECT_EQ(changes, (std::vector<int>{10, 20, 30, 40, 50}));
    for (const auto& bill : f.spawner.Bills()) {
        EXPECT_TRUE(bill->IsFlying());
        EXPECT_EQ(bill->Node().Parent(), &f.player.Node());
    }
    // The count falls when bills are collected, not when they land: it is zero while all five are
    // still in the air.
    EXPECT_EQ(f.spawner.CurrentCount(), 0);
    // This outlasts the flight. A landed bill has to go back under the pile, or the pool would
    // lose it to the player's node.
    f.world.StepSeconds(0.55);
    for (const auto& bill : f.spawner.Bills()) {
        EXPECT_FALSE(bill->Object().ActiveSelf());
        EXPECT_EQ(bill->Node().Parent(), &f.pileObject.Node());
    }
    EXPECT_EQ(f.balance.Value(), 50);
    // The stored string is checked as well as the live value, so a payment that was never saved
    // would fail here.
    EXPECT_EQ(f.world.Prefs().GetString("SoftCurrency"), R"({"_value":50})");
}

TEST(MoneyConteinerTest, ABillDroppedWhileThePlayerStaysIsPaidAtTheNextSweep) {
    MoneyFixture f(5, 3, 0.5f);
    f.world.Start();
    WalkTo(f.world, f.player, Inside);
    f.store.Sell(1);
    ASSERT_TRUE(f.world.StepUntil([&] { return f.Active() == 1; }, 1.0));
    // Timed from the frame the bill is switched on. At worst it lands just after a sweep and waits
    // one full cooldown of 0.5 seconds, which is the bound checked below.
    const double dropped = f.world.GetTime().Elapsed();
    ASSERT_TRUE(f.world.StepUntil([&] { return f.balance.Value() == 10; }, 1.0));
    EXPECT_LE(f.world.GetTime().Elapsed() - dropped, 0.5 + 1e-6);
}

TEST(MoneyConteinerTest, LeavingStopsTheSweepsAndBillsInFlightStillArrive) {
    MoneyFixture f(5);
    f.world.Start();
    f.store.Sell(2);
    // Two bills drop at 0.2 and 0.4 seconds, so both are down before the player arrives.
    f.world.StepSeconds(0.5);
    WalkTo(f.world, f.player, Inside);
    ASSERT_EQ(f.balance.Value(), 20);
    WalkTo(f.world, f.player, Outside);
    // Sweeping ends as soon as the player is off, but the flights do not depend on it: both bills
    // still land and return to the pool.
    EXPECT_FALSE(f.pile.IsWorking());
    f.world.StepSeconds(0.6);
    EXPECT_EQ(f.Active(), 0) << "the two bills landed and went back to the pool";
    // The later sale shows the difference: three new bills stay lying and the balance keeps its
    // 20.
    f.store.Sell(3);
    f.world.StepSeconds(1.0);
    EXPECT_EQ(f.Lying(), 3);
    EXPECT_EQ(f.balance.Value(), 20);
}

TEST(MoneyConteinerTest, APlayerSwitchedOffOnThePileStopsCollecting) {
    MoneyFixture f(5);
    f.world.Start();
    WalkTo(f.world, f.player, Inside);
    f.player.SetActive(false);  // no exit is reported for a body switched off inside
    f.store.Sell(2);
    // Both bills are out after 0.4 seconds, and the wait spans several 0.5 second cooldowns, so a
    // pile still sweeping would have paid them.
    f.world.StepSeconds(1.5);
    EXPECT_EQ(f.Lying(), 2);
    EXPECT_EQ(f.balance.Value(), 0);
}

// The money law over a long scripted run: sales at random moments while the player walks on and off
// the pile, with sweeps faster than a flight, so sweeps keep meeting bills still on their way.
TEST(MoneyConteinerTest, EveryBillPaysItsRewardExactlyOnce) {
    MoneyFixture f(8, 3, 0.1f);
    f.world.Start();
    // The fixed seed gives the same sales and walks on each run, so a failure can be repeated.
    Engine::Random script(7);
    // Read after every frame: a placement is a bill switched on; a collection is a bill seen paid and
    // out that was not so a frame before (a bill may be placed and paid within one frame).
    const std::size_t n = f.spawner.Bills().size();
    std::vector<bool> wasOut(n, false), wasPaidOut(n, false);
    int placed = 0;
    int collections = 0;
    auto watch = [&] {
        for (std::size_t i = 0; i < n; ++i) {
            const Money& bill = *f.spawner.Bills()[i];
            const bool out = bill.Object().ActiveSelf();
            // A bill's paid mark counts only while the bill is out, so a bill resting in the pool
            // is never taken for a collection.
            const bool paidOut = out && bill.IsCollected();
            if (out && !wasOut[i]) ++placed;
            if (paidOut && !wasPaidOut[i]) ++collections;
            // Both old states are overwritten only after the two comparisons above, which need the
            // previous frame's values.
            wasOut[i] = out;
            wasPaidOut[i] = paidOut;
        }
    };
    bool inside = false;
    for (int second = 0; second < 120; ++second) {
        if (script.Value() < 0.6f) f.store.Sell(script.Range(1, 6));
        if (script.Value() < 0.4f) {
            inside = !inside;
            f.player.Node().SetPosition(inside ? Inside : Outside);
        }
        // One frame at a time, because a bill that was paid, pooled and dropped again between two
        // looks would be missed.
        for (int frame = 0; frame < 60; ++frame) {
            f.world.StepFrames(1);
            watch();
        }
    }
    // Ending off the pile stops new collections before the totals are compared.
    f.player.Node().SetPosition(Outside);
    f.world.StepSeconds(2.0);
    watch();
    ASSERT_GT(collections, 40) << "the script collects often enough to mean something";
    // Two laws must hold together: the balance is 10 for each collection, and each bill placed has
    // either been collected or is still lying.
    EXPECT_EQ(f.balance.Value(), collections * MoneyFixture::Reward);
    EXPECT_EQ(placed, collections + f.Lying());
    EXPECT_EQ(f.spawner.CurrentCount(), f.Lying()) << "each collection lowered the count once";
}

TEST(MoneyConteinerTest, BillsLaidOutInTheSceneArePaidOnceAndStayWithThePlayer) {
    MoneyFixture f(1);
    for (int i = 0; i < 3; ++i) {
        // These bills belong to the pile but to no spawner's pool, and they must be there before
        // the start. Three at 7 each give the 21 expected below.
        auto& bill = f.world.CreateObject("Laid" + std::to_string(i), &f.pileObject.Node());
        bill.AddComponent<Engine::Volume>();
        TestSupport::SetSetting(*bill.AddComponent<Money>(), "_reward", 7);
    }
    f.world.Start();
    WalkTo(f.world, f.player, Inside);
    EXPECT_EQ(f.balance.Value(), 21);
    // Time for further sweeps with the player still on the pile, none of which may pay the same
    // bills again.
    f.world.StepSeconds(1.5);
    EXPECT_EQ(f.balance.Value(), 21);
    int underPlayer = 0;
    for (auto* child : f.player.Node().Children())
        underPlayer += child->Object().GetComponent<Money>() ? 1 : 0;
    EXPECT_EQ(underPlayer, 3);
    EXPECT_EQ(f.pile.Bills().size(), 1u) << "only the spawner's pooled bill is left on the pile";
}

TEST(MoneyConteinerTest, ASpawnerSwitchedOnLaterHasItsBillsCollected) {
    MoneyFixture f(4);
    // Switched off before the start, the spawner makes no pool, so the pile begins with no bills.
    // It has to find the ones made later, when the spawner is switched on.
    f.spawnerObject.SetActive(false);
    f.world.Start();
    EXPECT_TRUE(f.pile.Bills().empty());
    f.spawnerObject.SetActive(true);
    f.store.Sell(3);
    f.world.StepSeconds(1.0);
    WalkTo(f.world, f.player, Inside);
    EXPECT_EQ(f.balance.Value(), 30);
}
