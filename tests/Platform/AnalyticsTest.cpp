/*
 * Writes analytics events to a file and parses it back one line at a time, so a line that is not
 * valid JSON fails the test. It also covers a recorder with no file, which counts its events but
 * has nowhere to write them.
 */
#include "Platform/Analytics.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(Analytics, TheInitialisationAndTheEventsAreAppendedAsJsonLines) {
    // The process id keeps parallel runs out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("gk-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto file = dir / "analytics.jsonl";
    {
        Platform::Analytics analytics;
        analytics.SetFile(file);
        analytics.Event("too early");
        analytics.Initialise();
        analytics.Initialise();
        analytics.Event("load_scene", {{"scene", "MainScene_ITER_2"}});
        // The byte \xff can't occur in valid UTF-8, yet the event must still give a line that
        // parses.
        analytics.Event("odd \xff bytes");
    }
    Platform::Analytics again;  // a second run appends
    again.SetFile(file);
    again.Initialise();

    auto lines = ReadLines(file);
    // Four lines: the first initialisation, load_scene, the odd event and the second run's
    // initialisation. The early event and the repeated Initialise() add none.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "initialise");
    EXPECT_EQ(lines[1]["event"], "load_scene");
    EXPECT_EQ(lines[1]["fields"]["scene"], "MainScene_ITER_2");
    EXPECT_TRUE(lines[1]["time"].is_string());
    EXPECT_EQ(lines[3]["event"], "initialise");
    std::filesystem::remove_all(dir);
}

TEST(Analytics, WithoutAFileNothingIsWritten) {
    Platform::Analytics analytics;
    analytics.Initialise();
    analytics.Event("anything");
    EXPECT_EQ(analytics.Recorded(), 2);
    EXPECT_TRUE(analytics.File().empty());
}

}  // namespace
