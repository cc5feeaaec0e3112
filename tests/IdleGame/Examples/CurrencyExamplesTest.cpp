// The example money display and the add-money button.
#include <gtest/gtest.h>

#include "Engine/Testing/TestWorld.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextField.h"
#include "IdleGame/Examples/AddCurrencyButton.h"
#include "IdleGame/Examples/CurrencyView.h"
#include "IdleGame/SetSetting.h"
#include "IdleGame/SoftCurrencyHolder.h"

namespace {

using namespace Brenvik::IdleGame;
using TestSupport::SetSetting;

// The click goes from the button to the adder and on to the holder, whose change updates the
// label. Switching off the adder or the view cuts that chain at its own point.
TEST(CurrencyExamplesTest, TheButtonAddsItsValueWhileEnabledAndTheLabelShowsTheBalance) {
    Engine::TestWorld world;
    // The balance must be stored before Start(), since the label already shows it then.
    world.Prefs().SetString("SoftCurrency", R"({"_value":7})");
    auto& holder = world.Make<SoftCurrencyHolder>("Player");
    auto& text = world.Make<Engine::TextField>("Balance");
    auto& view = *text.Object().AddComponent<Examples::CurrencyView>();
    auto& button = world.Make<Engine::Button>("AddMoney");
    auto& adder = *button.Object().AddComponent<Examples::AddCurrencyButton>();
    SetSetting(view, "_holder", &holder);
    SetSetting(view, "_currencyText", &text);
    SetSetting(adder, "_currencyHolder", &holder);
    world.Start();

    EXPECT_EQ(text.Text(), "$7") << "shown before the first frame";
    const int start = 7;
    button.Click();
    EXPECT_EQ(holder.Value(), start + 10) << "10 unless set";
    EXPECT_EQ(text.Text(), "$" + std::to_string(start + 10));
    adder.SetEnabled(false);
    button.Click();
    EXPECT_EQ(holder.Value(), start + 10);
    // The holder itself still works: its balance goes from 17 to 22 while the label stays at $17.
    view.SetEnabled(false);
    holder.Add(5);
    EXPECT_EQ(text.Text(), "$" + std::to_string(start + 10)) << "a disabled label stays";
}

// A currency refuses amounts below 1 with an exception, so an add value of 0 must not let one
// escape from the click. The balance stays at 0, where it starts without a stored record.
TEST(CurrencyExamplesTest, AButtonSetToAddNothingLeavesTheBalanceAlone) {
    Engine::TestWorld world;
    auto& holder = world.Make<SoftCurrencyHolder>("Player");
    auto& button = world.Make<Engine::Button>("AddMoney");
    auto& adder = *button.Object().AddComponent<Examples::AddCurrencyButton>();
    SetSetting(adder, "_currencyHolder", &holder);
    SetSetting(adder, "_addValue", 0);
    world.Start();

    EXPECT_NO_THROW(button.Click());
    EXPECT_EQ(holder.Value(), 0);
}

}  // namespace
