/*
 * Checks that a money balance stays within its limits and reaches the store only when it is saved.
 * The tests put a document into an in-memory store, load a record from it, change the balance and
 * compare the value, the number of change events and the store's contents. A stored balance counts
 * only after Load(), so the records are loaded before they are changed. Several records may share
 * one store and key, which is how a reread stands in for a restart.
 */
#include "IdleGame/Model/Currency.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Engine/Core/Errors.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "IdleGame/Model/SoftCurrency.h"

namespace {

using Brenvik::IdleGame::Model::Currency;
using Brenvik::IdleGame::Model::SoftCurrency;

class CurrencyTest : public ::testing::Test {
protected:
    Engine::MemoryPreferenceStore store;

    // Stored balances may be anything a document says, a debt included.
    void StoreBalance(int balance) {
        store.SetString("wallet", "{\"_value\":" + std::to_string(balance) + "}");
    }
};

// One change and its result; `add` chooses between Add and Spend.
struct Change {
    const char* name;
    int balance;
    bool add;
    int amount;
    int expected;
};

// The sums are chosen to leave the range of an int. INT_MAX - 10 plus 11 must stop at INT_MAX and
// not wrap round, while INT_MAX added to a debt of 5 fits and must not be cut short. Spending
// stops at 0, even from a debt.
TEST_F(CurrencyTest, AddAndSpendStayWithinZeroAndTheLargestBalance) {
    const Change cases[] = {
        {"add", 30, true, 20, 50},
        {"spend part", 30, false, 20, 10},
        {"spend all", 30, false, 30, 0},
        {"spend more than held", 30, false, 50, 0},
        {"add up to the largest", INT_MAX - 10, true, 10, INT_MAX},
        {"add past the largest", INT_MAX - 10, true, 11, INT_MAX},
        {"add the largest to the largest", INT_MAX, true, INT_MAX, INT_MAX},
        {"add to a stored debt", -5, true, INT_MAX, INT_MAX - 5},
        {"spend the largest from a stored debt", -5, false, INT_MAX, 0},
    };
    for (const auto& c : cases) {
        StoreBalance(c.balance);
        Currency currency(store, "wallet");
        currency.Load();
        int changed = 0;
        auto sub = currency.Changed.Subscribe([&] { ++changed; });
        c.add ? currency.Add(c.amount) : currency.Spend(c.amount);
        EXPECT_EQ(currency.Value(), c.expected) << c.name;
        // One event comes for each accepted call, even where the limit leaves the value as it was,
        // as when INT_MAX is added to INT_MAX.
        EXPECT_EQ(changed, 1) << c.name;
    }
}

TEST_F(CurrencyTest, AmountsBelowOneAreRefused) {
    StoreBalance(30);
    Currency currency(store, "wallet");
    currency.Load();
    const auto before = store.Revision();
    int changed = 0;
    auto sub = currency.Changed.Subscribe([&] { ++changed; });

    // INT_MIN is included because it has no positive counterpart in an int, so code that negated
    // the amount would overflow.
    for (int amount : {0, -1, INT_MIN}) {
        for (bool add : {true, false}) {
            try {
                add ? currency.Add(amount) : currency.Spend(amount);
                ADD_FAILURE() << (add ? "Add(" : "Spend(") << amount << ") was accepted";
            } catch (const Engine::ArgumentOutOfRangeError& error) {
                EXPECT_EQ(error.ParamName(), "value");
            }
        }
    }
    EXPECT_EQ(currency.Value(), 30);
    EXPECT_EQ(changed, 0);
    // An unchanged revision shows that the refused calls did not write to the store.
    EXPECT_EQ(store.Revision(), before);
}

TEST_F(CurrencyTest, SoftCurrencyStartsAtZeroAndWritesOnlyWhenSaved) {
    SoftCurrency money(store);
    int changed = 0;
    auto sub = money.Changed.Subscribe([&] { ++changed; });
    money.Load();
    EXPECT_EQ(money.Value(), 0);
    EXPECT_TRUE(store.Entries().empty());

    money.Add(30);
    // Spends more than the 30 held, so the balance saved next is 0 and not -20.
    money.Spend(50);
    money.Save();
    EXPECT_EQ(store.GetString("SoftCurrency"), "{\"_value\":0}");

    money.Add(75);
    money.Save();
    SoftCurrency reread(store);
    reread.Load();
    EXPECT_EQ(reread.Value(), 75);
    // The three are the adds of 30 and 75 and the spend of 50.
    EXPECT_EQ(changed, 3);  // the two loads raised nothing
    EXPECT_EQ(store.Entries().size(), 1u);
}

}  // namespace
