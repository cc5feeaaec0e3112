// Which step a press buys, and what the price view shows, for one ladder.
#include "Game/Economy/UpgradeLadder.h"

#include <gtest/gtest.h>

#include <deque>

#include "Game/Economy/CapacityUpgrade.h"

namespace {

// Builds upgrade steps from plain tuples and asks an UpgradeLadder which step a press buys and
// what the price view shows. The list points into the deque, whose emplace_back leaves earlier
// elements in place, so the pointers hold as long as this object lives.
struct Ladder {
    std::deque<CapacityUpgrade> steps;
    std::vector<Engine::AssetPtr<CapacityUpgrade>> list;

    /// Steps as (level, value, price), in list order.
    Ladder(std::initializer_list<std::tuple<int, float, int>> made) {
        for (const auto& [level, value, price] : made) {
            CapacityUpgrade& step = steps.emplace_back();
            // The fields are reached by position: 0 is the level, 1 the value, 2 the price. Level
            // and price are both int, so a swap of those two would compile and run.
            Engine::FieldCollector fields;
            step.Reflect(fields);
            *std::get<int*>(fields.fields[0].second.value) = level;
            *std::get<float*>(fields.fields[1].second.value) = value;
            *std::get<int*>(fields.fields[2].second.value) = price;
            list.push_back({&step});
        }
    }
    UpgradeLadder Rules(int maxLevel = 4) const { return UpgradeLadder(list, maxLevel); }
};

}  // namespace

TEST(UpgradeLadderTest, APressBuysTheNextLevelWhenItRaisesTheValueAndIsPaid) {
    // Listed out of level order; level 2 has a step that is not an upgrade before the real one.
    const Ladder ladder({{3, 9, 300}, {1, 5, 0}, {2, 4, 100}, {2, 7, 150}, {4, 11, 12500}});
    const UpgradeLadder rules = ladder.Rules();
    EXPECT_EQ(rules.NextPurchase(0, 3, 0)->Price(), 0) << "a free first step needs no money";
    EXPECT_EQ(rules.NextPurchase(1, 5, 150)->Value(), 7.0f)
        << "a step that does not raise the value is skipped";
    // One short of the price of 150, where the line above with exactly 150 buys the step.
    EXPECT_EQ(rules.NextPurchase(1, 5, 149), nullptr);
    EXPECT_EQ(rules.NextPurchase(1, 8, 1000), nullptr) << "no step of level 2 is above 8";
    EXPECT_EQ(rules.NextPurchase(3, 9, 20000)->Level(), 4);
    // The balance of 1073741824 rules out money as the reason: there is no step above level 4.
    EXPECT_EQ(rules.NextPurchase(4, 11, 1 << 30), nullptr);
}

TEST(UpgradeLadderTest, APriceViewCoversByEachStepUpToTheNextLevelAndReadsFullAtTheTop) {
    const Ladder ladder({{1, 5, 0}, {2, 7, 100}, {3, 9, 9999}, {4, 11, 12500}});
    const UpgradeLadder rules = ladder.Rules();
    struct Case {
        int level, balance;
        // An empty optional, here and in the next field, means the view leaves that part as it is.
        std::optional<std::string> text;
        std::optional<bool> covered;
    };
    // At level 1 the next step costs 100, so a balance of 90 is covered and exactly 100 is not.
    // Level 5, past the top, reads the same as level 4.
    const Case cases[] = {
        {0, 0, "免费", false},        {1, 90, "$100", true},     {1, 100, "$100", false},
        {2, 500, "$9999", true},      {3, 20000, "$12K", false}, {4, 0, "满级", std::nullopt},
        {5, 0, "满级", std::nullopt},
    };
    for (const Case& c : cases) {
        const UpgradeLadder::PriceView view = rules.Refresh(c.level, c.balance);
        EXPECT_EQ(view.text, c.text) << c.level;
        EXPECT_EQ(view.covered, c.covered) << c.level;
    }
}

TEST(UpgradeLadderTest, WithoutAStepOfTheNextLevelTheTextStaysAndTheCoverFollowsTheLastStep) {
    const Ladder ladder({{1, 5, 0}, {3, 9, 500}});
    // Level 2 has no step, so the cover is judged by the last one: 500 against a balance of 100 is
    // covered.
    const UpgradeLadder::PriceView view = ladder.Rules().Refresh(1, 100);
    EXPECT_FALSE(view.text.has_value());
    EXPECT_EQ(view.covered, true);
    EXPECT_EQ(Ladder({}).Rules().Refresh(0, 0).covered, std::nullopt) << "an empty ladder changes nothing";
}
