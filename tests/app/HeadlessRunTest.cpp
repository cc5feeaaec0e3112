// The built gaolkeeper run headless: it simulates the asked game time at the fixed frame time and
// says so in its summary.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppProcess.h"

namespace {

using GaolkeeperTest::RunApp;

const std::string Demo = GK_TEST_SCENES_DIR "/AppDemo.scene.json";
const std::string Playground = GK_SCENES_DIR "/Playground.scene.json";

TEST(HeadlessRun, SimulatesTheAskedSecondsAtTheFixedFrameRate) {
    struct Case {
        const char* seconds;
        const char* fps;
        const char* simulated;
        const char* frames;
    };
    // Frames are seconds times rate: 2 s at 60 gives 120, 2 s at 30 gives 60, and 0.5 s at 50
    // gives 25. The first two cases differ only in the rate, so they show that it changes the
    // number of steps and not the simulated time.
    for (const Case& c :
         {Case{"2", "60", "simulated 2.00 s", "120 frames"}, Case{"2", "30", "simulated 2.00 s", "60 frames"},
          Case{"0.5", "50", "simulated 0.50 s", "25 frames"}}) {
        auto r = RunApp(
            {"--headless", "--fresh", "--strict", "--scene", Demo, "--seconds", c.seconds, "--fps", c.fps});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(c.simulated), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.frames), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("scene AppDemo"), std::string::npos) << r.out;
    }
}

TEST(HeadlessRun, StatsPrintTheFrameTimings) {
    // No --fps is passed, so the 60 frames expected for one second also pin the default rate.
    auto r = RunApp({"--headless", "--fresh", "--scene", Demo, "--seconds", "1", "--stats"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The match stops at "mean" because the measured times after it differ from run to run.
    EXPECT_NE(r.out.find("stats: simulate 60 frames: mean"), std::string::npos) << r.out;
}

TEST(HeadlessRun, ASceneThatCannotLoadIsAnErrorNamingIt) {
    auto missing = RunApp({"--headless", "--fresh", "--scene", "NoSuchScene", "--seconds", "1"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("NoSuchScene"), std::string::npos) << missing.err;

    // This name ends in .json but not in .scene.json, and the error has to mention the longer
    // ending.
    auto badName = RunApp({"--headless", "--fresh", "--scene", "/tmp/scene.json", "--seconds", "1"});
    EXPECT_EQ(badName.exitCode, 1);
    EXPECT_NE(badName.err.find(".scene.json"), std::string::npos) << badName.err;
}

TEST(HeadlessRun, PlaygroundRunsThirtySeconds) {
    if (!std::filesystem::exists(Playground)) GTEST_SKIP() << Playground << " does not exist yet";
    auto r = RunApp({"--headless", "--fresh", "--strict", "--scene", Playground, "--seconds", "30"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scene Playground"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("simulated 30.00 s"), std::string::npos) << r.out;
    // 30 s at the default 60 frames per second.
    EXPECT_NE(r.out.find("1800 frames"), std::string::npos) << r.out;
}

TEST(HeadlessRun, PlaygroundDemoCarriesPaperFromThePickupPointToTheShelf) {
    if (!std::filesystem::exists(Playground)) GTEST_SKIP() << Playground << " does not exist yet";
    auto r =
        RunApp({"--headless", "--demo", "--strict", "--seconds", "40", "--fresh", "--scene", Playground});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The object paths and both capacities come from the scene, so renaming a zone or changing the
    // carry limit of 5 or the rack size of 6 there breaks these matches. A full load of five is
    // what brings the rack to 5/6.
    EXPECT_NE(r.out.find("player takes an item at /PickupZone (carries 5/5)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/ShelfZone takes an item (/ShelfRack holds 5/6)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("simulated 40.00 s"), std::string::npos) << r.out;
}

}  // namespace

TEST(HeadlessRun, WithoutASceneTheGameStartsAtTheLoadingScene) {
    auto r = RunApp({"--headless", "--fresh", "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scene Loading"), std::string::npos) << r.out;
    // The run succeeds, yet this message is looked for on the error stream, so a zero exit code
    // does not mean that stream is empty.
    EXPECT_NE(r.err.find("publisher sdk: set the platform to 0"), std::string::npos) << r.err;
}
