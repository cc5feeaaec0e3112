/*
 * Checks a money balance that is kept as a small JSON document in the preference store. The
 * balance is read when the holder is enabled, each accepted change is raised as an event and then
 * written, and disabling writes once more. The fixture records the events in changes and gives
 * tests direct access to the store, so they can swap the document behind the holder's back and see
 * when it is read or overwritten.
 */
#include "IdleGame/SoftCurrencyHolder.h"

#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Visual/ParticleEffect.h"
#include "SetSetting.h"

namespace {

using Brenvik::IdleGame::SoftCurrencyHolder;

struct SoftCurrencyHolderTest : ::testing::Test {
    std::shared_ptr<Engine::MemoryPreferenceStore> store = std::make_shared<Engine::MemoryPreferenceStore>();
    Engine::TestWorld world{0, store};
    SoftCurrencyHolder& holder = world.Make<SoftCurrencyHolder>("Player");
    std::vector<int> changes;
    // Attached before the start, so an event raised by loading would appear in changes; the tests
    // expect none.
    Engine::Subscription subscription =
        holder.BalanceChanged.Subscribe([this](int v) { changes.push_back(v); });

    std::string Stored() { return world.Prefs().GetString("SoftCurrency"); }
    void Start(const std::string& document) {
        if (!document.empty()) world.Prefs().SetString("SoftCurrency", document);
        world.Start();
    }
};

TEST_F(SoftCurrencyHolderTest, AFirstStartReadsZeroAndWritesNothingUntilTheFirstChange) {
    Start("");
    EXPECT_EQ(holder.Value(), 0);
    EXPECT_FALSE(holder.HasMoney());
    world.StepFrames(3);
    EXPECT_FALSE(world.Prefs().HasKey("SoftCurrency"));
    holder.Add(5);
    EXPECT_EQ(Stored(), R"({"_value":5})");
}

TEST_F(SoftCurrencyHolderTest, TheStoredBalanceIsReadWhenEnabledWithoutAnEvent) {
    struct Case {
        const char* document;
        int balance;
    };
    // Unknown fields are skipped, and a _value nested in another object is not mistaken for the
    // balance. A document without the field, or one cut short, reads as 0.
    const Case cases[] = {
        {R"({"_value":30})", 30},
        {R"({"_bonus":7,"_value":30,"_history":{"_value":1}})", 30},
        {R"({"_bonus":7})", 0},
        {R"({"_value":30)", 0},
    };
    Start("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        // The document is swapped while the holder is inactive, since disabling writes the old
        // balance and enabling reads the store; done earlier, the new text would be overwritten.
        holder.Object().SetActive(false);
        world.Prefs().SetString("SoftCurrency", c.document);
        ::testing::internal::CaptureStderr();
        holder.Object().SetActive(true);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(holder.Value(), c.balance);
        EXPECT_EQ(holder.HasMoney(), c.balance > 0);
    }
    EXPECT_TRUE(changes.empty());
    // The text that could not be parsed is kept under a second key, so the next write of the
    // balance does not destroy it.
    EXPECT_EQ(world.Prefs().GetString("SoftCurrency.unreadable"), R"({"_value":30)");
}

TEST_F(SoftCurrencyHolderTest, EveryChangeIsRaisedAndThenWritten) {
    Start(R"({"_value":30})");
    std::string storedDuringEvent;
    auto peek = holder.BalanceChanged.Subscribe([&](int) { storedDuringEvent = Stored(); });

    // Spending 50 out of 30 is not refused: the balance stops at 0, and the event reports the new
    // balance, not the amount.
    holder.Spend(50);
    EXPECT_EQ(changes, std::vector{0});
    EXPECT_EQ(storedDuringEvent, R"({"_value":30})") << "subscribers run before the write";
    EXPECT_EQ(Stored(), R"({"_value":0})");

    holder.Add(12);
    holder.Spend(2);
    EXPECT_EQ(changes, (std::vector{0, 12, 10}));
    EXPECT_EQ(Stored(), R"({"_value":10})");
}

TEST_F(SoftCurrencyHolderTest, AmountsBelowOneAreIgnoredBySpendAndRefusedByAdd) {
    Start(R"({"_value":30})");
    // Compared at the end to show that neither the ignored spends nor the refused adds touched the
    // store.
    const auto revision = store->Revision();
    for (int amount : {0, -5}) {
        holder.Spend(amount);
        try {
            holder.Add(amount);
            ADD_FAILURE() << "Add(" << amount << ") was accepted";
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "value");
        }
    }
    EXPECT_EQ(holder.Value(), 30);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(store->Revision(), revision);
}

TEST_F(SoftCurrencyHolderTest, DisablingWritesAndReEnablingReadsIntoAFreshModel) {
    Start(R"({"_value":30})");
    holder.Add(10);
    // Put in the way so that the write on disabling can be seen: 30 + 10 = 40 must replace this 1.
    world.Prefs().SetString("SoftCurrency", R"({"_value":1})");

    holder.SetEnabled(false);
    EXPECT_EQ(Stored(), R"({"_value":40})");

    world.Prefs().SetString("SoftCurrency", R"({"_value":99})");
    holder.SetEnabled(true);
    EXPECT_EQ(holder.Value(), 99);
    holder.Spend(9);
    // 40 comes from the add and 90 from the spend; reading 99 in between raised nothing.
    EXPECT_EQ(changes, (std::vector{40, 90})) << "the holder's subscribers stay subscribed";
    EXPECT_EQ(Stored(), R"({"_value":90})");
}

TEST_F(SoftCurrencyHolderTest, TheBalanceStopsAtTheLargestValue) {
    Start(R"({"_value":2147483600})");
    // The sum would pass the largest int, which is only 47 above the start, so it is held at that
    // limit instead of overflowing.
    holder.Add(1000);
    EXPECT_EQ(holder.Value(), 2147483647);
    EXPECT_EQ(Stored(), R"({"_value":2147483647})");
}

TEST_F(SoftCurrencyHolderTest, TheVFXIsShownAndHiddenBySwitchingItsObject) {
    auto& effect = world.Make<Engine::ParticleEffect>("MoneyVFX", &holder.Node());
    TestSupport::SetSetting(holder, "_moneyVFX", &effect);
    Start("");
    // Goes off, on and off again, so both directions of the switch are seen whatever state the
    // effect began in.
    for (bool shown : {false, true, false}) {
        holder.SetVFXEnabled(shown);
        EXPECT_EQ(effect.Object().ActiveSelf(), shown);
    }
}

}  // namespace
