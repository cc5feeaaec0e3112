/*
 * Checks the ad manager through its developer keys and its reward callback, and reads the outcome
 * from the player's balance and the preference store. The fixture makes the player and the manager
 * before each test body runs. A test then fills the preferences or switches developer mode on,
 * starts the world, and only after that sends keys or rewards.
 */
#include "Ads/AdsManager.h"

#include <limits>

#include "Ads/AdsFixture.h"
#include "Ads/DeveloperMode.h"
#include "Engine/Input/Input.h"

namespace {

struct AdsManagerTest : TestSupport::AdsFixture {
    Brenvik::IdleGame::SoftCurrencyHolder& player = MakePlayer();
    AdsManager& manager = world.Make<AdsManager>("AdsManager");

    // One frame passes with the key down and one after its release, so a second press of the same
    // key counts as a new press.
    void Press(Engine::Key key) {
        auto& input = world.GetWorld().Service<Engine::Input>();
        input.PressKey(key);
        world.StepFrames(1);
        input.ReleaseKey(key);
        world.StepFrames(1);
    }
};

TEST_F(AdsManagerTest, TheDeveloperKeysDoNothingOutsideDeveloperMode) {
    world.Prefs().SetString("SomeRecord", "{}");
    world.Start();
    Press(Engine::Key::O);
    Press(Engine::Key::P);
    EXPECT_EQ(player.Value(), 0);
    EXPECT_TRUE(world.Prefs().HasKey("SomeRecord"));
}

TEST_F(AdsManagerTest, InDeveloperModeOAddsAMillionUpToTheLargestBalanceAndPErasesTheStore) {
    world.GetWorld().Service<DeveloperMode>().enabled = true;
    world.Prefs().SetString("SomeRecord", "{}");
    world.Start();
    Press(Engine::Key::O);
    EXPECT_EQ(player.Value(), 1000000);
    // 1000000 + (max - 1000010) leaves the balance at max - 10, so a further million would
    // overflow an int unless the manager caps it.
    player.Add(std::numeric_limits<int>::max() - 1000010);
    Press(Engine::Key::O);
    EXPECT_EQ(player.Value(), std::numeric_limits<int>::max());

    Press(Engine::Key::P);
    EXPECT_FALSE(world.Prefs().HasKey("SomeRecord"));
    EXPECT_FALSE(world.Prefs().HasKey("SoftCurrency"));
}

TEST_F(AdsManagerTest, AnEarnedRewardPaysMoneyOnlyForTheMoneyReward) {
    world.Start();
    EXPECT_EQ(AdsManager::Instance(world.GetWorld()), &manager);
    manager.ShowRewardedAd(2, &player);
    manager._rewardedAd_OnUserEarnedReward();
    EXPECT_EQ(player.Value(), 0);
    // No holder is passed this time, yet the 1000 must still reach the player.
    manager.ShowRewardedAd(AdsManager::MoneyRewardID);
    manager._rewardedAd_OnUserEarnedReward();
    EXPECT_EQ(player.Value(), 1000);
}

}  // namespace
