// The counting balance display: small changes at once, large ones counted, always ending exact.
#include "Game/Economy/SmoothTextValue.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Testing/TestWorld.h"
#include "Engine/Ui/TextField.h"
#include "Game/Economy/MoneyView.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/SoftCurrencyHolder.h"

using TestSupport::SetSetting;

namespace {

// Puts a text field, a SmoothTextValue and a MoneyView on one object, with a currency holder as
// the balance, and checks the text while time is stepped. The counter tests call StartSmooth
// directly; the view test changes the balance and lets the view drive the counter. A count lasts
// 0.5 s, and a change of 3 against the minimum of 5 is written at once.
struct Display {
    Engine::TestWorld world;
    Engine::SceneObject& hud = world.CreateObject("Hud");
    Engine::TextField& text = *hud.AddComponent<Engine::TextField>();
    SmoothTextValue& counter = *hud.AddComponent<SmoothTextValue>();
    MoneyView& view = *hud.AddComponent<MoneyView>();
    Brenvik::IdleGame::SoftCurrencyHolder& balance =
        world.Make<Brenvik::IdleGame::SoftCurrencyHolder>("Player");

    Display() {
        SetSetting(counter, "_duration", 0.5f);
        SetSetting(counter, "_minValueChanges", 5);
        SetSetting(view, "_text", &text);
        SetSetting(view, "_smoothTextValue", &counter);
        SetSetting(view, "_playerBalance", &balance);
    }
    // Drops the one-character prefix before parsing, so "$40" gives 40. The text must hold a
    // prefix and a number that fits an int.
    int Shown() const { return std::stoi(text.Text().substr(1)); }
};

}  // namespace

TEST(SmoothTextValueTest, ALargeChangeCountsUpOverTheDurationAndEndsOnTheTarget) {
    Display d;
    d.world.Start();
    d.counter.StartSmooth(d.text, 0, 100, "$");
    std::vector<int> shown;
    const double start = d.world.GetTime().Elapsed();
    ASSERT_TRUE(d.world.StepUntil(
        [&] {
            // The condition also serves as the recorder: each time it is checked it stores the
            // number on display.
            shown.push_back(d.Shown());
            return !d.counter.IsCounting();
        },
        1.0));
    EXPECT_NEAR(d.world.GetTime().Elapsed() - start, 0.5, 0.05);
    EXPECT_EQ(d.text.Text(), "$100");
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // A display that jumped straight from 0 to 100 would also be sorted and exact, so values in
    // between are required.
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int v) { return v > 0 && v < 100; }), 10);
}

TEST(SmoothTextValueTest, ASmallChangeIsWrittenAtOnceAndEndsARunningCount) {
    Display d;
    d.world.Start();
    d.counter.StartSmooth(d.text, 0, 100, "$");
    d.world.StepSeconds(0.1);
    ASSERT_TRUE(d.counter.IsCounting());
    d.counter.StartSmooth(d.text, 100, 103, "$");
    EXPECT_EQ(d.text.Text(), "$103");
    // One second outlasts the 0.5 s count, so a count to 100 that was still running would have
    // overwritten the text.
    d.world.StepSeconds(1.0);
    EXPECT_EQ(d.text.Text(), "$103");
}

TEST(SmoothTextValueTest, CountsDownAndAcrossTheWholeIntRange) {
    Display d;
    d.world.Start();
    // The distance is 4294967295, more than an int can hold. Halfway the value is close to 0, and
    // the tolerance of 2.0e8 is about 5% of the range.
    d.counter.StartSmooth(d.text, 2147483647, -2147483647 - 1, "$");
    d.world.StepSeconds(0.25);
    EXPECT_NEAR(std::stod(d.text.Text().substr(1)), 0.0, 2.0e8);
    d.world.StepSeconds(0.5);
    EXPECT_EQ(d.text.Text(), "$-2147483648");
}

TEST(SmoothTextValueTest, ACountCutShortByHidingTheDisplayShowsItsTarget) {
    Display d;
    d.world.Start();
    d.counter.StartSmooth(d.text, 0, 500, "$");
    d.world.StepSeconds(0.1);
    d.hud.SetActive(false);
    EXPECT_EQ(d.text.Text(), "$500");
}

TEST(MoneyViewTest, ShowsTheBalanceAtStartThenCountsToEachNewBalance) {
    Display d;
    d.world.Prefs().SetString("SoftCurrency", R"({"_value":40})");  // the balance of an earlier run
    d.world.Start();
    EXPECT_EQ(d.text.Text(), "$40");
    d.balance.Add(1000);
    EXPECT_EQ(d.text.Text(), "$1040") << "the first change has nothing to count from";
    EXPECT_FALSE(d.counter.IsCounting());
    // Brings the balance back to 40, and the wait lets the display settle, so the next count runs
    // from 40 to 240.
    d.balance.Spend(1000);
    d.world.StepSeconds(1.0);
    d.balance.Add(200);
    EXPECT_TRUE(d.counter.IsCounting());
    d.world.StepSeconds(0.2);
    EXPECT_GT(d.Shown(), 40);
    EXPECT_LT(d.Shown(), 240);
    d.world.StepSeconds(0.5);
    EXPECT_EQ(d.text.Text(), "$240");
}
