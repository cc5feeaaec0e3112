// A writer process killed with SIGKILL at random moments: every save it leaves behind (the file and
// its backup) loads, and the file is never more than the write-behind interval behind the writer.
// 30 kills by default; GK_CRASH_KILLS sets another count (GK_CRASH_KILLS=500 for a long probe).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "Engine/Storage/FilePreferenceStore.h"
#include "Engine/Storage/SaveFile.h"
#include "Engine/Testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Engine::FilePreferenceStore;

/// Microseconds of the system-wide monotonic clock, the same in the writer and in the test.
long long Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

/// The writer: stamps the time into the store as fast as it can, as a game changes its records
/// every frame, until it is killed. Never returns.
[[noreturn]] void Write(const fs::path& path) {
    try {
        FilePreferenceStore store(path);
        const std::string filler(8000, 'x');  // a write of some size, so a kill can land inside one
        for (long long n = 0;; ++n) {
            const std::string stamp = std::to_string(Now());
            store.SetString("filler", filler + std::to_string(n));
            store.SetString("stamp", stamp);
            store.Tick();
            ::usleep(500);
        }
    } catch (...) {
        ::_exit(3);
    }
}

int KillCount() {
    const char* count = std::getenv("GK_CRASH_KILLS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : 30;
}

TEST(FilePreferenceStoreCrashTest, EverySaveLeftByAKilledWriterLoadsAndIsRecent) {
    EngineTests::TempFolder folder;
    const fs::path path = folder / "prefs.json";
    // The interval, plus the time one write (its fsyncs) may take on a loaded machine under the
    // sanitizers; measured at up to 0.3 s here with a parallel build running.
    constexpr long long MostLost =
        std::chrono::microseconds(FilePreferenceStore::WriteInterval).count() + 1'000'000;
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> moment(0, 1600);
    long long worst = 0;
    const int kills = KillCount();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const long long started = Now();
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) Write(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        const long long killed = Now();
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;

        if (!fs::exists(path)) continue;  // killed before its first write
        for (const fs::path& save : {path, fs::path(path.string() + ".bak")}) {
            if (!fs::exists(save)) continue;
            try {
                Engine::SaveFile::Read(save);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
        testing::internal::CaptureStderr();
        FilePreferenceStore reopened(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const long long lost = killed - std::max(std::stoll(reopened.GetString("stamp", "0")), started);
        worst = std::max(worst, lost);
        EXPECT_LE(lost, MostLost) << "the save was " << lost / 1000 << " ms behind the writer";
    }
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "prefs.json" || name == "prefs.json.bak" || name == "prefs.json.lock")
            << "left behind: " << name;
    }
    std::cout << "  " << kills << " kills: at most " << worst / 1000 << " ms of progress lost\n";
}

}  // namespace
