// The hiring room's panel: prices as the shop writes them, levels bought only after a hire and only
// when paid for, the first assistant's fixed speed, and the stored values applied to every hire.
#include <gtest/gtest.h>

#include "AssistantsFixture.h"
#include "Engine/Ui/TextField.h"
#include "Game/Assistants/AssistantsShop.h"
#include "IdleGame/AssistantsSavePresenter.h"

namespace {

using TestSupport::AssistantsWorld;

// The base constructor has loaded the scene by the time these references are initialised, so the
// lookups succeed; the world starts afterwards, in the constructor's body. The two text helpers
// look the fields up again on each call and return what the panel shows at that moment.
struct ShopWorld : AssistantsWorld {
    AssistantsShop& shop = Get<AssistantsShop>("/Shop");
    Brenvik::IdleGame::AssistantsSavePresenter& saves =
        Get<Brenvik::IdleGame::AssistantsSavePresenter>("/Saves");
    Brenvik::IdleGame::SoftCurrencyHolder& money = Get<Brenvik::IdleGame::SoftCurrencyHolder>("/Player");
    ShopWorld() { world.Start(); }
    std::string CapacityText() { return Get<Engine::TextField>("/Shop/CapacityPrice").Text(); }
    std::string SpeedText() { return Get<Engine::TextField>("/Shop/SpeedPrice").Text(); }
};

TEST(AssistantsShop, ClicksBeforeAnyHireOrWithoutTheMoneyDoNothing) {
    ShopWorld f;
    // Far more than any price here, so the missing hire is the only thing that can block the two
    // clicks.
    f.money.Add(100000);
    f.shop.OnSpeedButtonClick();
    f.shop.OnCapacityButtonClick();
    EXPECT_EQ(f.saves.SpeedLevel(), 0);
    EXPECT_EQ(f.saves.CapacityLevel(), 0);
    EXPECT_EQ(f.money.Value(), 100000);

    f.saves.ChangeCount(1);
    // Leaves 9998, one short of the speed price. With a hire now recorded, money is the only thing
    // that can block the click.
    f.money.Spend(100000 - 9998);
    f.shop.OnSpeedButtonClick();
    EXPECT_EQ(f.saves.SpeedLevel(), 0) << "9998 does not pay 9999";
}

TEST(AssistantsShop, PricesLevelsAndTheFirstAssistantsFixedSpeed) {
    ShopWorld f;
    // The text means "free": the first capacity level costs nothing, while the first speed level
    // costs 9999.
    EXPECT_EQ(f.CapacityText(), "免费");
    EXPECT_EQ(f.SpeedText(), "$9999");
    f.money.Add(50000);
    f.saves.ChangeCount(2);
    StackingAssistent& a1 = f.Assistant("A1");
    StackingAssistent& a2 = f.Assistant("A2");
    EXPECT_TRUE(a2.Object().ActiveSelf()) << "a hire shows the assistant";

    f.shop.OnSpeedButtonClick();
    EXPECT_EQ(f.SpeedText(), "$10K");
    EXPECT_EQ(f.money.Value(), 50000 - 9999);
    EXPECT_FLOAT_EQ(a2.Speed(), 5.0f);
    EXPECT_FLOAT_EQ(a1.Speed(), 4.5f) << "the first assistant keeps its own speed";

    f.shop.OnCapacityButtonClick();
    EXPECT_EQ(f.CapacityText(), "$12K");
    // The second capacity level costs about 12K, which the 40001 left after the speed purchase
    // covers. The panel then shows the text for "top level" in place of a price.
    f.shop.OnCapacityButtonClick();
    EXPECT_EQ(f.CapacityText(), "满级");
    EXPECT_EQ(a1.Capacity(), 7) << "a step worth 7.9 gives 7";
    EXPECT_EQ(a2.Capacity(), 7);
    f.shop.OnCapacityButtonClick();
    EXPECT_EQ(f.saves.CapacityLevel(), 2) << "nothing above the top level";
}

TEST(AssistantsShop, AnAssistantHiredAfterUpgradesWorksWithThemAtOnceAndTheRecordSurvivesARestart) {
    auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    {
        AssistantsWorld first(store);
        first.world.Start();
        auto& saves = first.Get<Brenvik::IdleGame::AssistantsSavePresenter>("/Saves");
        first.Get<Brenvik::IdleGame::SoftCurrencyHolder>("/Player").Add(30000);
        // The hire comes before the clicks because the shop ignores them until somebody is hired.
        saves.ChangeCount(1);
        auto& shop = first.Get<AssistantsShop>("/Shop");
        shop.OnSpeedButtonClick();
        shop.OnCapacityButtonClick();
        // A2 joins only after both purchases, so its speed of 5 and capacity of 5 come from the
        // recorded levels and not from a click made while it was working.
        saves.ChangeCount(2);
        EXPECT_FLOAT_EQ(first.Assistant("A2").Speed(), 5.0f);
        EXPECT_EQ(first.Assistant("A2").Capacity(), 5);
    }
    // A new world on the same store; no click or hire happens here, so the values below are
    // restored ones.
    AssistantsWorld again(store);
    again.world.Start();
    EXPECT_TRUE(again.Object("/Workers/A2").ActiveSelf());
    EXPECT_FLOAT_EQ(again.Assistant("A2").Speed(), 5.0f);
    EXPECT_EQ(again.Assistant("A2").Capacity(), 5);
    EXPECT_EQ(again.Get<Engine::TextField>("/Shop/SpeedPrice").Text(), "$10K");
}

}  // namespace
