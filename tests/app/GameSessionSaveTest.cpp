// The save a game is started on, as a player meets it: a second game on the same save, a FIFO or a
// device in its place, a damaged file with a good backup. Each gives one clear line and loses nothing.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

#include "AppProcess.h"
#include "Engine/Testing/TempFolder.h"

namespace {

/// The scene whose money record these runs read and write.
const std::string Playground = GK_SCENES_DIR "/Playground.scene.json";

namespace fs = std::filesystem;
using GaolkeeperTest::RunApp;

TEST(GameSessionSave, ASecondGameOnTheSameSaveIsRefusedNamingIt) {
    EngineTests::TempFolder folder;
    const std::string prefs = (folder / "prefs.json").string();
    auto first = std::async(std::launch::async, [&] {
        return RunApp({"--headless", "--seconds", "10000000", "--scene", Playground, "--prefs", prefs}, {},
                      6.0);
    });
    // The lock file appears when the first game holds the save.
    for (int wait = 0; wait < 500 && !fs::exists(folder / "prefs.json.lock"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto second = RunApp({"--headless", "--seconds", "1", "--scene", Playground, "--prefs", prefs});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    EXPECT_NE(second.err.find(prefs + " is in use"), std::string::npos) << second.err;
    EXPECT_EQ(first.get().exitCode, 0) << "the first game goes on and ends as it should";
}

TEST(GameSessionSave, ASaveThatIsNoRegularFileIsRefusedAtOnce) {
    EngineTests::TempFolder folder;
    const auto fifo = folder / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto zero = folder / "zero.json";
    fs::create_symlink("/dev/zero", zero);
    for (const auto& [save, said] :
         {std::pair{fifo, "is a FIFO"}, std::pair{zero, "/dev/zero is a device"}}) {
        auto r = RunApp({"--headless", "--seconds", "1", "--scene", Playground, "--prefs", save.string()}, {},
                        10.0);
        EXPECT_EQ(r.exitCode, 1) << save;
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(zero));
}

TEST(GameSessionSave, ADamagedSaveWithAGoodBackupPlaysOnFromTheBackup) {
    EngineTests::TempFolder folder;
    const auto prefs = folder / "prefs.json";
    EngineTests::WriteText(prefs, R"({"SoftCurrency": "{\"_value\":)");
    EngineTests::WriteText(folder / "prefs.json.bak", R"({"SoftCurrency": "{\"_value\":777}"})");
    for (int run = 0; run < 2; ++run) {
        auto r = RunApp({"--headless", "--seconds", "2", "--scene", Playground, "--prefs", prefs.string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        if (run == 0) {
            EXPECT_NE(r.err.find("loaded the backup"), std::string::npos) << r.err;
        }
    }
    EXPECT_NE(EngineTests::ReadText(prefs).find(R"(\"_value\":777)"), std::string::npos)
        << EngineTests::ReadText(prefs);
    EXPECT_NE(EngineTests::ReadText(folder / "prefs.json.bak").find("777"), std::string::npos);
}

}  // namespace
