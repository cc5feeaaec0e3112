// SIGINT and SIGTERM sent to a running headless game: it writes the progress it had not written yet
// and exits 0. The game's first write of the money record waits for the write-behind second, so a
// signal sent as soon as the game holds its save finds it pending.
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "AppProcess.h"
#include "Engine/Testing/TempFolder.h"

namespace {

/// The scene whose money record these runs read and write.
const std::string Playground = GK_SCENES_DIR "/Playground.scene.json";

TEST(StopSignals, SigintAndSigtermWriteThePendingSaveAndExitZero) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        EngineTests::TempFolder folder;
        const auto prefs = folder / "prefs.json";
        // The signal goes once the game holds its save (the lock file), so it never lands before
        // the game is running, however slowly a sanitizer build starts.
        auto r = GaolkeeperTest::RunApp(
            {"--headless", "--seconds", "10000000", "--scene", Playground, "--prefs", prefs.string()}, {},
            60.0, signal, (folder / "prefs.json.lock").string());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"),
                  std::string::npos)
            << r.out;
        ASSERT_TRUE(std::filesystem::exists(prefs)) << "the pending write was lost";
        EXPECT_TRUE(nlohmann::json::parse(EngineTests::ReadText(prefs)).contains("SoftCurrency"));
    }
}

}  // namespace
