// The money piles of the prison map, played headless with the joystick: a sale drops its bills on
// the pile beside the sale point, and the player walking onto the pile is paid count x reward.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/SceneNode.h"
#include "Engine/Physics/Volume.h"
#include "Game/Economy/Money.h"
#include "Game/Economy/MoneyConteiner.h"
#include "Game/Economy/MoneySpawner.h"
#include "Game/Player/PlayerFixture.h"
#include "Game/Prisoners/Shop.h"
#include "Game/ShippedMapTest.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/StackableObjectPresenter.h"

namespace {

// Runs against the shipped map, so objects are found by path and a renamed node breaks these
// tests.
struct MoneyPilesInTheMapTest : TestSupport::ShippedMapTest {
    int Balance() { return Object("/Player").GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>()->Value(); }
    MoneySpawner& SpawnerOf(const std::string& pile) {
        return *Object(pile + "/Spawner").GetComponent<MoneySpawner>();
    }
    /// Puts `count` items of `layer` on a shop's shelf, as a carrier unloading there does.
    void Stock(Brenvik::IdleGame::StackPresenter& shelf, int layer, int count) {
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject& object = world.CreateObject("Item" + std::to_string(i));
            // Kept off until the layer is set, so the item does not become active with the wrong
            // layer.
            object.SetActive(false);
            auto& item = *object.AddComponent<Brenvik::IdleGame::StackableObjectPresenter>();
            TestSupport::SetSetting(item, "_layer", layer);
            object.SetActive(true);
            shelf.AddToStackWithoutView(item.Stackable());
        }
    }
    // Steers with the joystick instead of placing the player, so the route to the pile is tested
    // too. Callers assert the result, since a payment check means nothing if the player never
    // arrived.
    bool WalkOnto(const std::string& pile) {
        return TestSupport::WalkTo(world, *Object("/Joystick").GetComponent<Engine::Joystick>(),
                                   Object("/Player").Node(), Object(pile).Node().Position(), 20.0, 0.3f);
    }
};

TEST_F(MoneyPilesInTheMapTest, ASaleAtTheShowerPaysCountTimesRewardToThePlayerWalkingOntoItsPile) {
    const std::string pile = "/Prison/Level1/Stations/ShowerMoney";
    auto& spawner = *Object(pile + "/Spawner").GetComponent<MoneySpawner>();
    // Read from the map's own bill, so the expectation follows the map if the reward is changed.
    // The check below rules out zero, with which the payment test would pass without any payment.
    const int reward = spawner.Bills().at(0)->Reward();
    ASSERT_GE(reward, 1);
    // Calls the spawner's handler directly, so the shower itself plays no part in this test.
    spawner.OnSold(5);
    world.StepSeconds(1.5);
    // Only the gain is compared, so money the player already holds does not matter.
    const int before = Balance();
    ASSERT_TRUE(WalkOnto(pile));
    world.StepSeconds(1.0);
    EXPECT_EQ(Balance() - before, 5 * reward);
    for (const auto& bill : spawner.Bills()) EXPECT_FALSE(bill->Object().ActiveSelf()) << "back in the pool";
}

TEST_F(MoneyPilesInTheMapTest, ASaleAtAShopDropsItsBillsOnThatShopsPileAndPaysThePlayerWalkingOntoIt) {
    const std::string station = "/Prison/Level1/Stations/UniformCounter";
    const std::string pile = "/Prison/Level1/Stations/UniformCounterMoney";
    Object(station).SetActive(true);  // bought, as its buy zone's unlock does
    // One frame lets the newly switched on station start before its components are used.
    world.StepFrames(1);
    auto& shop = *Object(station).GetComponent<Shop>();
    auto& shelf =
        *Object("/Prison/Consumers/UniformCounterShelf").GetComponent<Brenvik::IdleGame::StackPresenter>();
    const int uniformLayer = 4;
    // Puts on exactly the number one sale needs. The check after it confirms that the shop counts
    // this shelf and this layer as its own stock.
    Stock(shelf, uniformLayer, shop.CountForSale());
    ASSERT_EQ(shop.Count(), shop.CountForSale());
    const int bills = shop.BillsPerSale();
    // With a single bill, a payment that ignored the number of bills would look right.
    ASSERT_GE(bills, 2);

    shop.Sale();
    world.StepSeconds(2.0);
    // Counted before the player walks over, while the bills are still on the pile. The shower's
    // pile must stay empty, or the sale reached a spawner that belongs to another point.
    EXPECT_EQ(SpawnerOf(pile).CurrentCount(), bills);
    EXPECT_EQ(SpawnerOf("/Prison/Level1/Stations/ShowerMoney").CurrentCount(), 0)
        << "another sale point's pile";

    const int reward = SpawnerOf(pile).Bills().at(0)->Reward();
    const int before = Balance();
    ASSERT_TRUE(WalkOnto(pile));
    world.StepSeconds(1.5);
    EXPECT_EQ(Balance() - before, bills * reward);
    EXPECT_EQ(SpawnerOf(pile).CurrentCount(), 0);
}

TEST_F(MoneyPilesInTheMapTest, EverySalePointsPileTakesTheBillsOfThatSalePointOnly) {
    // Every level open, so that every pile's spawner listens.
    for (Engine::SceneNode* level : Object("/Prison").Node().Children()) level->Object().SetActive(true);
    world.StepFrames(1);
    std::vector<Store*> stores;
    // The flag takes in inactive shops as well. The shower is not found by this search, so it is
    // added by hand.
    for (Shop* shop : scene.FindComponents<Shop>(true)) stores.push_back(shop);
    stores.push_back(Object("/Prison/Level1/Stations/Shower").GetComponent<Store>());
    ASSERT_GE(stores.size(), 6u);
    for (std::size_t i = 0; i < stores.size(); ++i) {
        SCOPED_TRACE(stores[i]->Object().Path());
        // Each point sells a different number, so bills that land on the wrong pile show up as a
        // wrong count and cannot cancel out.
        stores[i]->Sold.Invoke(static_cast<std::int32_t>(i + 1));
        // Bills drop 0.2 seconds apart, so the wait grows with the sale: the third sells 3 and
        // gets 0.6 seconds plus 0.5 of margin.
        world.StepSeconds(0.2 * static_cast<double>(i + 1) + 0.5);
        // All piles are checked after each sale. After the third, the first three must hold 1, 2
        // and 3, and the others still 0.
        for (std::size_t j = 0; j < stores.size(); ++j)
            EXPECT_EQ(SpawnerOf(stores[j]->Object().Path() + "Money").CurrentCount(),
                      j <= i ? static_cast<int>(j + 1) : 0)
                << stores[j]->Object().Path();
    }
}

TEST_F(MoneyPilesInTheMapTest, TheStartingPilePaysItsBillsOnce) {
    const std::string pile = "/Prison/Level1/Stations/TutorialMoney";
    int total = 0;
    // Summed before the walk, because collecting takes the bills off the pile and leaves this list
    // empty.
    for (Money* bill : Object(pile).GetComponent<MoneyConteiner>()->Bills()) total += bill->Reward();
    ASSERT_GT(total, 0);
    ASSERT_TRUE(WalkOnto(pile));
    world.StepSeconds(2.0);
    // Compared with the whole balance and not a gain, so this also requires the player to start
    // with nothing.
    EXPECT_EQ(Balance(), total);
    EXPECT_TRUE(Object(pile).GetComponent<MoneyConteiner>()->Bills().empty());
}

TEST_F(MoneyPilesInTheMapTest, EveryPileHasItsSpawnersAndVolume) {
    int piles = 0;
    // Inactive piles are included, so levels that are still locked get checked too.
    for (MoneyConteiner* pile : scene.FindComponents<MoneyConteiner>(true)) {
        ++piles;
        EXPECT_NE(pile->GetComponent<Engine::Volume>(), nullptr) << pile->Object().Path();
        // The starting pile is exempt from the spawner check, though its volume has been checked
        // by now.
        if (pile->Object().Name() == "TutorialMoney") continue;
        // One spawner per sale point that pays onto the pile (a cell block's pile has four).
        const auto spawners = pile->Object().GetComponentsInChildren<MoneySpawner>(true);
        EXPECT_FALSE(spawners.empty()) << pile->Object().Path();
        // A spawner must name the pile it sits under, or its bills would go to a pile elsewhere.
        for (const MoneySpawner* spawner : spawners) EXPECT_EQ(spawner->Pile(), &pile->Node());
    }
    EXPECT_GE(piles, 8);
}

}  // namespace
