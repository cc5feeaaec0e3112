// The autoplayer on the shipped game: it starts from the loading scene by tapping its button,
// plays the first tutorial and the map-wide tutorial within their times, and the same seed plays
// the same game bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "Autoplay/AutoplayRun.h"
#include "Engine/Core/SceneNode.h"
#include "Game/SceneSnapshot.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/Model/BuyZone.h"

namespace {

using AutoplayTest::AutoplayRun;
using Brenvik::IdleGame::BuyZonePresenter;

TEST(Autoplayer, TapsTheLoadingScenesButtonAndPlaysTheFirstTutorialWithinNinetySeconds) {
    AutoplayRun run(1, "Loading");
    run.PlayUntil(90.0,
                  [&] { return run.player->Report().TutorialReached("first", "finished").has_value(); });
    auto& scene = run.session->World().ActiveScene();
    ASSERT_EQ(scene.Name(), "MainScene_ITER_2") << "the start button was tapped through the screen";
    const auto finished = run.player->Report().TutorialReached("first", "finished");
    ASSERT_TRUE(finished) << "the first tutorial was not finished in 90 s of play";
    EXPECT_LE(*finished, 90.0);
    auto* shower =
        scene.Find("/Prison/Level1/Zones/Shower")->GetComponent<Brenvik::IdleGame::BuyZonePresenter>();
    EXPECT_TRUE(shower->IsUnlocked());
    ASSERT_FALSE(run.player->Report().Purchases().empty());
    EXPECT_EQ(run.player->Report().Purchases().front().zone, "BuyZone/Shower");
}

TEST(Autoplayer, FinishesTheMapWideTutorialWithinFifteenMinutesOfANewGame) {
    // The pacing the shipped map is tuned to; the slower milestones are measured by scripts/pacing-seeds.
    AutoplayRun run(1);
    run.PlayUntil(15 * 60.0,
                  [&] { return run.player->Report().TutorialReached("global", "finished").has_value(); });
    const auto& report = run.player->Report();
    const auto finished = report.TutorialReached("global", "finished");
    ASSERT_TRUE(finished) << "the map-wide tutorial was not finished in 15 minutes of play; last step at "
                          << report.Json()["tutorialSteps"].back().dump();
    EXPECT_LE(*finished, 15 * 60.0);
    EXPECT_GE(report.LevelOpenedAt(4).value_or(0.0), 1.0) << "level 4 (its cell and assistant) was opened";

    // Every zone the player paid off is in the report, also one paid while walking another errand
    // over it; the zones the tutorial opens for free are not.
    std::set<std::string> reported;
    for (const auto& purchase : report.Purchases()) reported.insert(purchase.path);
    int paid = 0;
    for (const auto* zone : run.session->World().ActiveScene().FindComponents<BuyZonePresenter>(true)) {
        if (!zone->IsUnlocked()) continue;
        const bool paidOff = zone->Record() && zone->Record()->CurrentCost() == 0;
        paid += paidOff;
        EXPECT_EQ(reported.contains(zone->Object().Path()), paidOff) << zone->Object().Path();
    }
    EXPECT_GT(paid, 5);
}

TEST(Autoplayer, TheSameSeedPlaysTheSameTenMinutesBitForBit) {
    auto play = [](std::uint64_t seed) {
        AutoplayRun run(seed);
        run.PlayUntil(600.0);
        TestSupport::SceneSnapshot snapshot;
        for (const Engine::SceneNode* root : run.session->World().ActiveScene().RootNodes())
            snapshot.Take(*root);
        return std::make_pair(snapshot, run.player->Report().Json().dump());
    };
    const auto first = play(5);
    const auto second = play(5);
    ASSERT_EQ(first.first.names, second.first.names) << "the same objects, made and destroyed alike";
    ASSERT_EQ(first.first.values.size(), second.first.values.size());
    EXPECT_EQ(std::memcmp(first.first.values.data(), second.first.values.data(),
                          first.first.values.size() * sizeof(float)),
              0);
    EXPECT_EQ(first.second, second.second) << "the same purchases at the same times";
    EXPECT_NE(first.second.find("BuyZone/Shower"), std::string::npos) << "something was played to differ";
}

}  // namespace
