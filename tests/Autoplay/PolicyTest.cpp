#include "Autoplay/Policy.h"

#include <gtest/gtest.h>

#include "Autoplay/Survey.h"
#include "Engine/Testing/TestWorld.h"
#include "Game/Economy/Money.h"
#include "Game/Economy/MoneyConteiner.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"

namespace {

using Autoplay::Goal;

/// A player with empty hands at the origin and money piles along the x axis, nothing else to do:
/// the policy's only work is collecting.
struct PilesFixture {
    Engine::TestWorld world;
    Engine::SceneObject& player = world.CreateObject("Player");
    Autoplay::Survey survey;

    PilesFixture() {
        survey.player = player.AddComponent<Brenvik::IdleGame::StackPresenter>();
        survey.wallet = player.AddComponent<Brenvik::IdleGame::SoftCurrencyHolder>();
    }

    /// A pile `x` units away with `bills` bills lying on it and `pooled` more kept hidden under it
    /// for later sales, as a spawner keeps them.
    MoneyConteiner& Pile(const std::string& name, float x, int bills, int pooled = 0) {
        auto& object = world.CreateObject(name);
        object.Node().SetPosition({x, 0.0f, 0.0f});
        auto* pile = object.AddComponent<MoneyConteiner>();
        for (int i = 0; i < bills + pooled; ++i) {
            auto& bill = world.CreateObject("Bill" + std::to_string(i), &object.Node());
            bill.AddComponent<Money>();
            bill.SetActive(i < bills);
        }
        survey.piles.emplace_back(pile);
        return *pile;
    }

    std::string Chosen() {
        world.Start();
        Autoplay::Policy policy(survey);
        const Goal goal = policy.Next(0.0);
        return goal.kind == Goal::Kind::Collect ? goal.name : "no collect: " + goal.name;
    }
};

TEST(Policy, CollectsTheBiggestPileFirstAndOfPilesAsBigTheNearest) {
    struct Case {
        const char* what;
        int nearBills, farBills, farPooled;
        const char* chosen;
    };
    const Case cases[] = {
        {"a few bills by the player wait for the full pile further off", 3, 20, 0, "/Far"},
        {"piles as big: the nearer", 8, 8, 0, "/Near"},
        {"hidden bills of the pool are not counted", 6, 4, 10, "/Near"},
        {"an empty pile is not walked to, however far the other", 0, 1, 0, "/Far"},
    };
    for (const Case& c : cases) {
        PilesFixture f;
        f.Pile("Near", 2.0f, c.nearBills);
        f.Pile("Far", 30.0f, c.farBills, c.farPooled);
        EXPECT_EQ(f.Chosen(), c.chosen) << c.what;
    }
}

TEST(Policy, WaitsWhenNoPileHoldsBills) {
    PilesFixture f;
    f.Pile("Near", 2.0f, 0);
    f.Pile("Far", 30.0f, 0, 5);
    EXPECT_EQ(f.Chosen(), "no collect: nothing to do");
}

}  // namespace
