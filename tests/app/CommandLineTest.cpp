// The command line of the built gaolkeeper: help, version, and bad flags or values.
#include <gtest/gtest.h>

#include <algorithm>

#include "AppProcess.h"

using GaolkeeperTest::RunApp;

// The help text only has to mention each flag, so its wording can change freely. The version line
// is compared whole, with GK_APP_VERSION joined to the literals at compile time.
TEST(CommandLine, HelpAndVersionExitCleanly) {
    auto help = RunApp({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--headless", "--demo", "--seconds", "--screenshot", "--at", "--scene",
                             "--prefs", "--fresh", "--seed", "--fps", "--check-scene", "--stats", "--strict", "--size",
                             "--version", "--ads", "--ad-seconds", "--developer"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;

    auto version = RunApp({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "gaolkeeper " GK_APP_VERSION "\n");
}

TEST(CommandLine, BadFlagOrValueIsOneLineAndExitCodeTwo) {
    // Each entry is a full argument list. They cover unknown flags, values of the wrong form or
    // range, missing paths, and flags that do not fit together, such as --fresh with --prefs. The
    // seed 18446744073709551616 is 2 to the power 64, one more than an unsigned 64 bit number can
    // hold, so it must be refused rather than wrapped to 0.
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-flag"},
        {"--fps", "0"},
        {"--fps", "fast"},
        {"--headless", "--seconds", "-1"},
        {"--headless", "--seconds", "x"},
        {"--seconds", "5"},  // only a headless run has a length
        {"--demo"},          // nor a demo
        {"--at", "2"},       // only a screenshot has a moment
        {"--headless", "--screenshot", "out.png"},
        {"--fresh", "--prefs", "prefs.json"},
        {"--size", "720"},
        {"--size", "10x10"},
        {"--seed", "-3"},
        {"--seed", "99999999999999999999999"},
        {"--seed", "18446744073709551616"},
        {"--seed", "2.5"},
        {"--seed", ""},
        {"--prefs", ""},
        {"--check-scene", "/no/such/file.scene.json"},
        {"--scenes-dir", "/no/such/folder"},
        {"--ads", "sometimes"},
        {"--ad-seconds", "-2"},
    };
    for (const auto& args : cases) {
        auto r = RunApp(args);
        // Names the case in failure messages by its first two arguments at most.
        std::string shown = args.front() + (args.size() > 1 ? " " + args[1] : "");
        EXPECT_EQ(r.exitCode, 2) << shown;
        EXPECT_TRUE(r.out.empty()) << shown << ": " << r.out;
        // Exactly one newline means one line of error, with no usage text after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << ": " << r.err;
        // rfind with position 0 can match only at the very start, so this is a test for the
        // prefix.
        EXPECT_EQ(r.err.rfind("gaolkeeper: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_LT(r.err.size(), 120u)
            << shown << ": a short line, not the whole range of a number: " << r.err;
    }
}
