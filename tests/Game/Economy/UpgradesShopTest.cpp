// The upgrades panel: prices, covers, level bars, the guided first visit, and purchases that the
// player's record keeps across a restart.
#include "Game/Economy/UpgradesShop.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Visual/AnimationController.h"
#include "IdleGame/PlayerSavePresenter.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"

using TestSupport::SetSetting;

namespace {

// Runs the upgrades panel against a real player record and checks prices, covers, bar widths and
// the guided state after presses. A GameRun is one start of the game; runs that share a preference
// store stand for restarts, since the record written by one is read by the next. A press goes from
// the button to the shop, which changes the balance, the record, the agent's speed or stack's
// capacity, and the display. Settings are made in the constructor, and each test then starts the
// world itself.
constexpr float BarWidth = 40.0f;
// Each owned level widens a bar by this much, so a full ladder of four gives 40 + 4 * 25 = 140.
constexpr float BarStep = 25.0f;
// Differs from the 150 by 90 the button is given at first, so finding this size later shows that
// the shop wrote it.
constexpr glm::vec2 SpeedButtonSize{180.0f, 120.0f};

// The list points into the deque, which does not move its elements as it grows. A copy of this
// object would still point into the original's steps.
template <typename Step>
struct LadderAssets {
    std::deque<Step> steps;
    std::vector<Engine::AssetPtr<Step>> list;
    LadderAssets(std::initializer_list<std::tuple<int, float, int>> made) {
        for (const auto& [level, value, price] : made) {
            Step& step = steps.emplace_back();
            // Fields are written by position, level, value, price, so this depends on the order in
            // which Reflect lists them.
            Engine::FieldCollector fields;
            step.Reflect(fields);
            *std::get<int*>(fields.fields[0].second.value) = level;
            *std::get<float*>(fields.fields[1].second.value) = value;
            *std::get<int*>(fields.fields[2].second.value) = price;
            list.push_back({&step});
        }
    }
};

// Shared by the runs of one test, as the assets of one scene file are.
const LadderAssets<CapacityUpgrade>& CapacityLadder() {
    // Level 1 is free, so it can be bought with an empty balance. The static lives until the
    // program ends, so the pointers in its list outlast each run that uses them.
    static const LadderAssets<CapacityUpgrade> ladder(
        {{1, 7, 0}, {2, 9, 100}, {3, 12, 9999}, {4, 15, 12500}});
    return ladder;
}
const LadderAssets<SpeedUpgrade>& SpeedLadder() {
    static const LadderAssets<SpeedUpgrade> ladder({{1, 4, 0}, {2, 5, 50}, {3, 6, 10000}, {4, 7, 20000}});
    return ladder;
}

/// One run of the game: the player (agent, stack, money), its save presenter and the panel.
struct GameRun {
    // Declared first because the members below are initialised from it; the panel likewise has to
    // come before the parts that Make puts under it.
    Engine::TestWorld world;
    Engine::SceneObject& player = world.CreateObject("Player");
    Engine::NavAgent& agent = *player.AddComponent<Engine::NavAgent>();
    Brenvik::IdleGame::StackPresenter& stack = *player.AddComponent<Brenvik::IdleGame::StackPresenter>();
    Brenvik::IdleGame::SoftCurrencyHolder& money =
        *player.AddComponent<Brenvik::IdleGame::SoftCurrencyHolder>();
    Engine::SceneObject& records = world.CreateObject("Records");
    Brenvik::IdleGame::PlayerSavePresenter& presenter =
        *records.AddComponent<Brenvik::IdleGame::PlayerSavePresenter>();
    Engine::SceneObject& panel = world.CreateObject("Panel");
    UpgradesShop& shop = *panel.AddComponent<UpgradesShop>();
    Engine::Button& capacityButton = Make<Engine::Button>("CapacityButton");
    Engine::Button& speedButton = Make<Engine::Button>("SpeedButton");
    Engine::Button& exitButton = Make<Engine::Button>("Exit");
    Engine::TextField& capacityPrice = Make<Engine::TextField>("CapacityPrice");
    Engine::TextField& speedPrice = Make<Engine::TextField>("SpeedPrice");
    Engine::Image& capacityCover = Make<Engine::Image>("CapacityCover");
    Engine::Image& speedCover = Make<Engine::Image>("SpeedCover");
    Engine::UiRect& capacityBar = Make<Engine::UiRect>("CapacityBar");
    Engine::UiRect& speedBar = Make<Engine::UiRect>("SpeedBar");
    Engine::UiRect& arrow = Make<Engine::UiRect>("Arrow");
    Engine::Image& background = Make<Engine::Image>("Background");
    Engine::AnimationController& icon = Make<Engine::AnimationController>("Icon");
    std::vector<std::pair<int, int>> speedEvents;  // (level, price)
    // Declared after speedEvents and so destroyed before it, which means the handler's list
    // outlives the subscription.
    Engine::Subscription speedUpgraded;

    // The store is shared with the fixture, so it survives the end of this run and can be given to
    // the next one.
    explicit GameRun(std::shared_ptr<Engine::PreferenceStore> prefs) : world(0, std::move(prefs)) {
        // Speed 3 and, below, capacity 5 lie under the first steps' 4 and 7, so buying level 1 is
        // a visible rise.
        agent.SetSpeed(3.0f);
        SetSetting(stack, "_capacity", 5);
        // The record is stored under this key. It is the same in each run, which is how a later
        // run finds the earlier one's purchases.
        SetSetting(presenter, "_guid", std::string("PlayerSaves"));
        SetSetting(presenter, "_stackPresenter", &stack);
        SetSetting(presenter, "_playerAgent", &agent);
        SetSetting(presenter, "_softCurrencyHolder", &money);
        speedButton.Object().AddComponent<Engine::UiRect>()->SetSize({150, 90});
        for (Engine::UiRect* bar : {&capacityBar, &speedBar}) bar->SetSize({BarWidth, 10});
        SetSetting(shop, "_capacityButton", &capacityButton);
        SetSetting(shop, "_stackPresenter", &stack);
        SetSetting(shop, "_fillCapacityImage", &capacityBar);
        SetSetting(shop, "_capacityPriceText", &capacityPrice);
        SetSetting(shop, "_capacityUpgrades", CapacityLadder().list);
        SetSetting(shop, "_imageForBlockCapacity", &capacityCover);
        SetSetting(shop, "_speedButton", &speedButton);
        SetSetting(shop, "_playerAgent", &agent);
        SetSetting(shop, "_fillSpeedImage", &speedBar);
        SetSetting(shop, "_speedPriceText", &speedPrice);
        SetSetting(shop, "_speedUpgrades", SpeedLadder().list);
        SetSetting(shop, "_imageForBlockSpeed", &speedCover);
        SetSetting(shop, "_defaultSize", SpeedButtonSize);
        SetSetting(shop, "_arrowUI", &arrow);
        SetSetting(shop, "_tutorialIconAnimation", &icon);
        SetSetting(shop, "_background", &background);
        SetSetting(shop, "_exitButton", &exitButton);
        SetSetting(shop, "_playerSavePresenter", &presenter);
        SetSetting(shop, "_imageFillWidthStep", BarStep);
        // The handler holds this run's address, so a GameRun has to stay where it was built.
        speedUpgraded = shop.SpeedUpgraded.Subscribe(
            [this](int level, float, int price) { speedEvents.emplace_back(level, price); });
    }

    template <typename T>
    T& Make(const std::string& name) {
        return *world.CreateObject(name, &panel.Node()).AddComponent<T>();
    }
    // The flag and its visible signs must all agree: the two other buttons off, and the arrow,
    // background and icon animation on.
    bool Guided() const {
        return shop.IsGuided() && !capacityButton.Interactable() && !exitButton.Interactable() &&
               arrow.Object().ActiveSelf() && background.Shown() && icon.Enabled();
    }
    // Not the negation of Guided: in a mixed state, such as the capacity button working while the
    // arrow still shows, both are false.
    bool Normal() const {
        return !shop.IsGuided() && capacityButton.Interactable() && exitButton.Interactable() &&
               !arrow.Object().ActiveSelf() && !background.Shown() && !icon.Enabled();
    }
};

struct UpgradesShopTest : ::testing::Test {
    // A new fixture is made for each test, so the store starts empty there and is shared by the
    // runs within that test.
    std::shared_ptr<Engine::PreferenceStore> prefs = std::make_shared<Engine::MemoryPreferenceStore>();
};

}  // namespace

TEST_F(UpgradesShopTest, TheFirstVisitOnlyLetsTheSpeedButtonWorkUntilASpeedStepIsBought) {
    GameRun run(prefs);
    run.world.Start();
    EXPECT_TRUE(run.Guided());
    // The first capacity step is free, so it is the guided state and not the balance that refuses
    // this press.
    EXPECT_FALSE(run.capacityButton.Click());
    EXPECT_EQ(run.presenter.CapacityLevel(), 0);
    EXPECT_EQ(run.speedPrice.Text(), "免费");

    EXPECT_TRUE(run.speedButton.Click());
    EXPECT_EQ(run.speedEvents, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_FLOAT_EQ(run.agent.Speed(), 4.0f);
    EXPECT_TRUE(run.Normal());
    EXPECT_EQ(run.speedButton.GetComponent<Engine::UiRect>()->Size(), SpeedButtonSize);
    // Asks for the guided state again; as a speed step is now owned, the shop stays normal.
    run.shop.TryChangeState(false, true);  // the next entry to the room
    EXPECT_TRUE(run.Normal());
    EXPECT_TRUE(run.capacityButton.Click());
    EXPECT_EQ(run.stack.Capacity(), 7);
}

TEST_F(UpgradesShopTest, AButtonTheBalanceCannotPayIsCoveredAndDoesNothing) {
    GameRun run(prefs);
    run.world.Start();
    // Both free first steps are taken, which leaves prices of 50 and 100. The 90 added next pays
    // one and not the other.
    run.speedButton.Click();
    run.capacityButton.Click();
    run.money.Add(90);
    run.panel.SetActive(false);
    run.panel.SetActive(true);  // a refresh: the panel shown again
    EXPECT_EQ(run.capacityPrice.Text(), "$100");
    EXPECT_TRUE(run.capacityCover.Shown());
    EXPECT_EQ(run.speedPrice.Text(), "$50");
    EXPECT_FALSE(run.speedCover.Shown());
    run.capacityButton.Click();
    EXPECT_EQ(run.presenter.CapacityLevel(), 1);
    EXPECT_EQ(run.money.Value(), 90);

    run.money.Add(10);
    EXPECT_TRUE(run.capacityCover.Shown()) << "the cover follows the balance at the next refresh only";
    // The press succeeds although the cover is still shown: the purchase goes by the balance, now
    // exactly 100, and not by the cover.
    run.capacityButton.Click();
    EXPECT_EQ(run.presenter.CapacityLevel(), 2);
    EXPECT_EQ(run.stack.Capacity(), 9);
    EXPECT_EQ(run.money.Value(), 0);
    EXPECT_EQ(run.capacityPrice.Text(), "$9999");
    EXPECT_TRUE(run.capacityCover.Shown());
    EXPECT_TRUE(run.speedCover.Shown()) << "a purchase refreshes both ladders";
}

TEST_F(UpgradesShopTest, AClimbToTheTopReadsFullAndEveryPurchaseIsSpentAndStored) {
    GameRun run(prefs);
    run.world.Start();
    run.money.Add(100000);
    // Six rounds on ladders of four steps, so the last two presses of each button must neither
    // spend money nor raise an event.
    for (int i = 0; i < 6; ++i) {
        run.speedButton.Click();
        run.capacityButton.Click();
    }
    EXPECT_EQ(run.presenter.SpeedLevel(), 4);
    EXPECT_EQ(run.presenter.CapacityLevel(), 4);
    // The first steps are free, so 30050 goes on speed and 22599 on capacity, leaving 47351.
    EXPECT_EQ(run.money.Value(), 100000 - (50 + 10000 + 20000) - (100 + 9999 + 12500));
    EXPECT_EQ(run.speedPrice.Text(), "满级");
    EXPECT_EQ(run.capacityPrice.Text(), "满级");
    EXPECT_FLOAT_EQ(run.speedBar.Size().x, BarWidth + 4 * BarStep);
    EXPECT_FLOAT_EQ(run.capacityBar.Size().x, BarWidth + 4 * BarStep);
    EXPECT_EQ(run.speedEvents.size(), 4u);
    EXPECT_NE(run.world.Prefs().GetString("PlayerSaves").find("\"_speedLevel\":4"), std::string::npos);
}

TEST_F(UpgradesShopTest, BoughtStepsComeBackAfterARestartWithBarsCountedOnce) {
    {
        // The inner scope ends the first run before the second begins, so only the store carries
        // anything over.
        GameRun run(prefs);
        run.world.Start();
        // Exactly enough for two steps of each ladder: 0 + 50 for speed and 0 + 100 for capacity.
        run.money.Add(150);
        run.speedButton.Click();
        run.speedButton.Click();
        run.capacityButton.Click();
        run.capacityButton.Click();
        ASSERT_EQ(run.money.Value(), 0);
    }
    GameRun again(prefs);
    again.world.Start();
    again.world.StepFrames(2);
    EXPECT_FLOAT_EQ(again.agent.Speed(), 5.0f);
    EXPECT_EQ(again.stack.Capacity(), 9);
    EXPECT_EQ(again.speedPrice.Text(), "$10K");
    EXPECT_EQ(again.capacityPrice.Text(), "$9999");
    EXPECT_TRUE(again.Normal());
    // The record is read and the panel starts in one load: both announce it, the bars still show two levels.
    EXPECT_FLOAT_EQ(again.speedBar.Size().x, BarWidth + 2 * BarStep);
    // Two levels give 40 + 2 * 25 = 90; a bar that counted both announcements would stand at 140.
    EXPECT_FLOAT_EQ(again.capacityBar.Size().x, BarWidth + 2 * BarStep);
}

TEST_F(UpgradesShopTest, APanelStartedBeforeTheRecordIsReadFollowsTheRecordOnceItIs) {
    {
        GameRun run(prefs);
        run.world.Start();
        run.money.Add(50);
        run.speedButton.Click();
        run.speedButton.Click();
    }
    GameRun again(prefs);
    // Must come before Start, so that the panel starts while the record is still unread.
    again.records.SetActive(false);  // the record's object is switched on only later
    again.world.Start();
    EXPECT_TRUE(again.Guided()) << "nothing is known yet";
    again.records.SetActive(true);
    again.world.StepFrames(1);
    EXPECT_EQ(again.presenter.SpeedLevel(), 2);
    // The record arrives with speed level 2, which ends the guided state without a press.
    EXPECT_TRUE(again.Normal());
    EXPECT_EQ(again.speedPrice.Text(), "$10K");
    EXPECT_FLOAT_EQ(again.speedBar.Size().x, BarWidth + 2 * BarStep);
}

TEST_F(UpgradesShopTest, TheExitButtonClosesThePanel) {
    GameRun run(prefs);
    run.world.Start();
    // The exit button does not work on a guided visit, so a speed step is bought first.
    run.speedButton.Click();
    EXPECT_TRUE(run.exitButton.Click());
    EXPECT_FALSE(run.panel.ActiveSelf());
}
