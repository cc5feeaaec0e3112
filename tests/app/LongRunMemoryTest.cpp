// A long headless demo of the Playground holds the same memory at its end as at its start: nothing
// is kept per frame or per event. The release build runs ten hours of game time (a few seconds of
// wall time); the sanitizer build, far slower, ten minutes, with AddressSanitizer's quarantine of
// freed memory off (it holds up to 256 MB by design). GK_LONG_RUN_SECONDS sets another length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "AppProcess.h"

namespace {

std::string RunSeconds() {
    if (const char* seconds = std::getenv("GK_LONG_RUN_SECONDS"); seconds && *seconds) return seconds;
#ifdef NDEBUG
    return "36000";
#else
    return "600";
#endif
}

std::string SanitizerOptions() {
    const char* given = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (given && *given ? std::string(given) + ":" : "") +
           "quarantine_size_mb=0";
}

TEST(LongRunMemory, ResidentMemoryDoesNotGrowOverTenHoursOfGameTime) {
    const std::string seconds = RunSeconds();
    auto r = GaolkeeperTest::RunApp({"--headless", "--demo", "--fresh", "--stats", "--seconds", seconds,
                                     "--scene", GK_SCENES_DIR "/Playground.scene.json"},
                                    {SanitizerOptions()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::smatch found;
    const std::regex memory(R"(resident ([0-9.]+) MB at the start, ([0-9.]+) MB at the end)");
    ASSERT_TRUE(std::regex_search(r.out, found, memory)) << r.out;
    const double start = std::stod(found[1]);
    const double end = std::stod(found[2]);
    RecordProperty("resident_start_mb", found[1]);
    RecordProperty("resident_end_mb", found[2]);
    std::cout << "  " << seconds << " s of game time: resident " << start << " MB at the start, " << end
              << " MB at the end\n";
    EXPECT_LT(end - start, 3.0) << "memory grew over the run: " << found[0];
}

}  // namespace
