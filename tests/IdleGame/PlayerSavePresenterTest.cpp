// The player's record: taken from the scene on a first start, applied on later ones, written at
// every change.
#include "IdleGame/PlayerSavePresenter.h"

#include <gtest/gtest.h>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"
#include "SetSetting.h"

namespace {

using Brenvik::IdleGame::PlayerSavePresenter;
using TestSupport::SetSetting;

constexpr const char* Key = "player";

// The test and the world share one store, so a test can place a record before the start and read
// back what the presenter wrote. The presenter's _guid setting is the key of that record, and the
// money lies under a key of its own.
struct PlayerSavePresenterTest : ::testing::Test {
    std::shared_ptr<Engine::MemoryPreferenceStore> store = std::make_shared<Engine::MemoryPreferenceStore>();
    Engine::TestWorld world{0, store};
    Engine::SceneObject& body = world.CreateObject("Player");
    Engine::NavAgent& agent = *body.AddComponent<Engine::NavAgent>();
    Brenvik::IdleGame::StackPresenter& stack = *body.AddComponent<Brenvik::IdleGame::StackPresenter>();
    Brenvik::IdleGame::SoftCurrencyHolder& holder =
        *body.AddComponent<Brenvik::IdleGame::SoftCurrencyHolder>();
    PlayerSavePresenter& presenter = *world.CreateObject("Saves").AddComponent<PlayerSavePresenter>();
    int loaded = 0;
    // Subscribed before the world starts, so a load that happens during the start is counted.
    Engine::Subscription onLoaded = presenter.Loaded.Subscribe([this] { ++loaded; });

    /// Starts with the scene's values (area mask 5, speed 3.5, capacity 4) and, when given, a record.
    void Start(const std::string& record = "") {
        // Without a record the key is left absent, which is what makes the start a first one.
        if (!record.empty()) store->SetString(Key, record);
        store->SetString("SoftCurrency", R"({"_value":150})");
        agent.SetAreaMask(5);
        agent.SetSpeed(3.5f);
        SetSetting(stack, "_capacity", 4);
        SetSetting(presenter, "_guid", std::string(Key));
        SetSetting(presenter, "_stackPresenter", &stack);
        SetSetting(presenter, "_playerAgent", &agent);
        SetSetting(presenter, "_softCurrencyHolder", &holder);
        world.Start();
    }
    std::string Stored() const { return store->GetString(Key); }
};

TEST_F(PlayerSavePresenterTest, AFirstStartTakesTheScenesValuesAndWritesNothingUntilTheFirstChange) {
    Start();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(presenter.CurrentLevel(), 1);
    world.StepFrames(3);
    EXPECT_FALSE(store->HasKey(Key));
    // The first change writes the whole record, not just the flag: speed 3.5, capacity 4 and area
    // mask 5 come from the scene, and the level begins at 1.
    presenter.SetTutorialComplete();
    EXPECT_EQ(Stored(),
              R"({"_stats":{"_speed":3.5,"_capacity":4,"_areaMask":5,"_currentLevel":1,"_capacityLevel":0,)"
              R"("_speedLevel":0,"_isTutorialCompleted":true}})");
}

TEST_F(PlayerSavePresenterTest, AStoredRecordIsAppliedToThePlayer) {
    Start(R"({"_stats":{"_speed":6.2,"_capacity":9,"_areaMask":3,"_currentLevel":2,"_capacityLevel":1,)"
          R"("_speedLevel":2,"_isTutorialCompleted":true}})");
    EXPECT_FLOAT_EQ(agent.Speed(), 6.2f);
    EXPECT_EQ(agent.AreaMask(), 3);
    EXPECT_EQ(stack.Capacity(), 9);
    EXPECT_EQ(presenter.CurrentLevel(), 2);
    EXPECT_EQ(presenter.SpeedLevel(), 2);
    EXPECT_EQ(presenter.CapacityLevel(), 1);
    EXPECT_TRUE(presenter.IsTutorialCompleted());
    // The record has no money field; the 150 comes from the holder's own entry.
    EXPECT_EQ(presenter.Money(), 150);
}

TEST_F(PlayerSavePresenterTest, StoredValuesThatNoPlayerCanHaveLeaveTheScenesOnes) {
    // Each value is out of range by itself: a negative speed and capacity, an empty area mask and
    // a level below 1. The scene's value, or level 1, stands in for each.
    Start(R"({"_stats":{"_speed":-2,"_capacity":-1,"_areaMask":0,"_currentLevel":0}})");
    EXPECT_FLOAT_EQ(agent.Speed(), 3.5f);
    EXPECT_EQ(stack.Capacity(), 4);
    EXPECT_EQ(agent.AreaMask(), 5);
    EXPECT_EQ(presenter.CurrentLevel(), 1);
}

TEST_F(PlayerSavePresenterTest, OnlyThePurchaseOfTheCurrentLevelReplacesTheWalkableArea) {
    Start(R"({"_stats":{"_speed":3.5,"_capacity":4,"_areaMask":3,"_currentLevel":2}})");
    // The level matches the current one, 2, so the purchase counts. Widening would give 3 | 8 =
    // 11; the expected mask is 8 alone, and the level moves on to 3.
    presenter.OnLevelUnlocked(8, 2);
    EXPECT_EQ(agent.AreaMask(), 8) << "replaced, not widened";
    EXPECT_EQ(presenter.CurrentLevel(), 3);
    const std::string written = Stored();
    EXPECT_NE(written.find(R"("_areaMask":8,"_currentLevel":3)"), std::string::npos) << written;
    // With the record removed, any later write would bring the key back, so its absence proves
    // that neither replay wrote.
    store->DeleteKey(Key);
    // The current level is now 3, so purchases of levels 2 and 1 both lie behind it and change
    // nothing, even though the second brings a different mask.
    presenter.OnLevelUnlocked(8, 2);
    presenter.OnLevelUnlocked(1, 1);
    EXPECT_EQ(agent.AreaMask(), 8);
    EXPECT_EQ(presenter.CurrentLevel(), 3);
    EXPECT_FALSE(store->HasKey(Key)) << "a replayed purchase writes nothing";
}

TEST_F(PlayerSavePresenterTest, AnUpgradeIsAppliedPaidAndThenWritten) {
    Start();
    // Starts with a text that is no record, so the check below also fails if the listener never
    // ran.
    std::string recordAtSpend = "unset";
    auto spy = holder.BalanceChanged.Subscribe([&](int) { recordAtSpend = Stored(); });
    // New level 2, new speed 4.5, price 100: the balance goes from 150 to 50.
    presenter.OnSpeedUpgraded(2, 4.5f, 100);
    EXPECT_FLOAT_EQ(agent.Speed(), 4.5f);
    EXPECT_EQ(holder.Value(), 50);
    EXPECT_EQ(recordAtSpend, "") << "the money is taken before the record is written";
    presenter.OnCapacityUpgraded(1, 6, 0);
    EXPECT_EQ(stack.Capacity(), 6);
    EXPECT_EQ(holder.Value(), 50) << "a price of 0 spends nothing";
    // Both upgrades are in the one record: each write carries all the values, so the second keeps
    // the speed and speed level set by the first.
    EXPECT_EQ(Stored(),
              R"({"_stats":{"_speed":4.5,"_capacity":6,"_areaMask":5,"_currentLevel":1,"_capacityLevel":1,)"
              R"("_speedLevel":2,"_isTutorialCompleted":false}})");
}

}  // namespace
