// The pacing report's figures from a made-up run: gaps between purchases, money per minute, dead
// time and the milestones.
#include <gtest/gtest.h>

#include "Autoplay/PacingReport.h"

namespace {

using Autoplay::PacingReport;

TEST(PacingReport, TheLongestGapCountsFromTheStartAndToTheEndWhileSomethingIsLeftToBuy) {
    struct Case {
        std::vector<double> purchases;
        double end;
        bool leftToBuy;
        double longest;
    };
    for (const Case& c :
         {Case{{}, 50.0, true, 50.0}, Case{{30.0, 40.0}, 45.0, true, 30.0},
          Case{{10.0, 100.0, 130.0}, 400.0, true, 270.0}, Case{{10.0, 100.0, 130.0}, 400.0, false, 90.0},
          Case{{10.0, 200.0, 210.0}, 220.0, true, 190.0}}) {
        PacingReport report;
        for (double t : c.purchases) report.Purchased({t, "BuyZone/X", "/X", 1, 10, 20});
        report.Finish(c.end, 0, c.leftToBuy);
        EXPECT_DOUBLE_EQ(report.LongestGap(), c.longest)
            << c.purchases.size() << " purchases to " << c.end << (c.leftToBuy ? "" : ", all bought");
        EXPECT_EQ(report.Json()["summary"]["leftToBuy"], c.leftToBuy);
    }
}

TEST(PacingReport, EveryMinuteKeepsItsBalanceIncomeSpendingAndDeadTime) {
    PacingReport report;
    // Minute 1: +100 then -40; minute 2: idle for 30 s and +5.
    report.Frame(1.0, 1.0, 0, false);
    report.Frame(2.0, 1.0, 100, false);
    report.Frame(59.0, 1.0, 60, false);
    for (int s = 61; s <= 90; ++s) report.Frame(s, 1.0, 60, true);
    report.Frame(100.0, 1.0, 65, false);
    report.Finish(100.0, 65);
    const auto json = report.Json();
    ASSERT_EQ(json["minutes"].size(), 2u);
    EXPECT_EQ(json["minutes"][0]["income"], 100);
    EXPECT_EQ(json["minutes"][0]["spent"], 40);
    EXPECT_EQ(json["minutes"][0]["balance"], 60);
    EXPECT_EQ(json["minutes"][1]["income"], 5);
    EXPECT_EQ(json["minutes"][1]["deadSeconds"], 30.0);
    EXPECT_DOUBLE_EQ(report.DeadSeconds(), 30.0);
    EXPECT_EQ(json["summary"]["deadShare"], 0.3);

    // Game time summed from frames of 1/60 s runs a hair past two whole minutes: the last frame
    // opens no third minute of its own (a chart would end on a minute that earned nothing).
    PacingReport whole;
    const float frame = 1.0f / 60.0f;
    double time = 0.0;
    for (int f = 0; f < 2 * 60 * 60; ++f) whole.Frame(time += frame, frame, f, false);
    ASSERT_GT(time, 120.0);
    whole.Finish(time, 7199);
    EXPECT_EQ(whole.Json()["minutes"].size(), 2u);
}

TEST(PacingReport, MilestonesAreKeptWithTheirTimes) {
    PacingReport report;
    report.TutorialStep(1.0, "first", "buyShower");
    report.TutorialStep(4.5, "first", "finished");
    for (int level = 2; level <= 7; ++level) report.LevelOpened(level * 100.0, level);
    report.Purchased({12.0, "BuyZone/Shower", "/Prison/Level1/Zones/Shower", 1, 40, 60});
    report.Sold("/Prison/Level1/Stations/Shower", 3);
    report.Sold("/Prison/Level1/Stations/Shower", 3);
    report.Finish(900.0, 7);
    auto json = report.Json();
    EXPECT_EQ(json["summary"]["firstTutorialCompleted"], 4.5);
    EXPECT_TRUE(json["summary"]["globalTutorialCompleted"].is_null());
    EXPECT_TRUE(json["summary"]["allLevelsOpen"].is_null()) << "seven of eight levels";
    EXPECT_EQ(json["purchases"][0]["balanceBefore"], 60);
    EXPECT_EQ(json["prisonersServed"]["sales"], 2);
    EXPECT_EQ(json["prisonersServed"]["byStation"]["/Prison/Level1/Stations/Shower"]["bills"], 6);

    report.LevelOpened(850.0, 8);
    report.LevelOpened(870.0, 8);  // a level opens once
    json = report.Json();
    EXPECT_EQ(json["summary"]["allLevelsOpen"], 850.0);
    EXPECT_EQ(json["summary"]["levelsOpen"], 8);
}

}  // namespace
