// The state dump written at the end of a headless run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "AppProcess.h"
#include "Engine/Testing/TempFolder.h"

namespace {

using GaolkeeperTest::RunApp;
using nlohmann::json;

// Both the shower and the cell zone of the checks below come from this scene.
const std::string Scene = GK_TEST_SCENES_DIR "/BuyZones.scene.json";

json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

TEST(DumpState, ShowsTheBalanceTheRecordsTheZonesAndTheActiveObjects) {
    EngineTests::TempFolder folder;
    const auto prefs = folder.Path() / "prefs.json";
    const auto dump = folder.Path() / "state.json";
    {
        // The player starts standing in the shower's zone with 5000 to spend.
        std::ofstream out(prefs);
        // A saved record is a string that itself contains JSON, hence the escaped quotes inside
        // the value.
        out << R"({"SoftCurrency": "{\"_value\":5000}"})";
    }
    auto r = RunApp({"--headless", "--scene", Scene, "--prefs", prefs.string(), "--seconds", "3",
                     "--dump-state", dump.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json state = Read(dump);

    EXPECT_NEAR(state["time"].get<double>(), 3.0, 1e-3);
    // The shower costs 1000, so 5000 - 1000 = 4000 is left; the record below must agree with this
    // live balance.
    EXPECT_EQ(state["balance"], 4000);
    EXPECT_EQ(state["records"]["SoftCurrency"], json::parse(R"({"_value":4000})"));
    EXPECT_EQ(state["records"]["shower"],
              json::parse(R"({"_dynamicCost":{"_currentCost":0,"_currentPercent":0.0}})"));
    // The whole array is compared, so the order of zones and every field count. The shower is paid
    // down to 0 and unlocked, while the cell, which the player does not stand in, still asks its
    // full 300.
    EXPECT_EQ(state["buyZones"], json::parse(R"([
        {"key": "shower", "level": 1, "price": 1000, "remaining": 0, "unlocked": true, "active": true},
        {"key": "cell", "level": 1, "price": 300, "remaining": 300, "unlocked": false, "active": true}])"));
    const auto& active = state["activeObjects"];
    // Looks for an exact path, so a child of the wanted object would not count as a match.
    auto has = [&](const char* path) {
        return std::find(active.begin(), active.end(), path) != active.end();
    };
    EXPECT_TRUE(has("/Level1/CellZone/Tag"));
    EXPECT_FALSE(has("/Level1/ShowerZone/Tag")) << "a paid zone's tag is gone";
    EXPECT_TRUE(has("/Player"));
}

TEST(DumpState, AFileThatCannotBeWrittenIsAnError) {
    // The command line itself is valid here, so the result is exit code 1 for a failed run and not
    // the 2 of a usage error. The message has to name the path that failed.
    auto r = RunApp({"--headless", "--fresh", "--scene", Scene, "--seconds", "0.1", "--dump-state",
                     "/nonexistent-folder/state.json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("/nonexistent-folder/state.json"), std::string::npos) << r.err;
}

TEST(DumpState, IsOnlyForHeadlessRuns) {
    // Without --headless the flag is refused as a usage error.
    auto r = RunApp({"--dump-state", "/tmp/state.json"});
    EXPECT_EQ(r.exitCode, 2);
}

}  // namespace
