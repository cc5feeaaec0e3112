/*
 * Runs a store of string keys and values against real files in a temporary folder, where the store
 * is one JSON object. A test opens it through the fixture with a clock that is moved by hand,
 * changes values, and reads the disk to see what was written and when. Changes wait in memory
 * until Tick finds the interval over, Flush is called or the store is destroyed, so many tests use
 * a block to close one store before the next opens the same file. Other tests break the file,
 * block the write or throw in the middle of it.
 */
#include "Engine/Storage/FilePreferenceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "Engine/Testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Engine::FilePreferenceStore;
using EngineTests::ReadText;
using EngineTests::WriteText;

// Has no link to std::exception, so a handler for that base does not catch it, and EXPECT_THROW
// can tell it from a real write error.
struct SimulatedCrash {};

class FilePreferenceStoreTest : public testing::Test {
protected:
    // Uses whatever path holds at the time of the call, so a test may change it first. The clock
    // captures the fixture and reads now at each call, so moving now also moves the time of a
    // store that is already open.
    FilePreferenceStore Open() {
        return FilePreferenceStore(path, [this] { return now; });
    }

    /// The entries in the file as it is on disk; an empty map when there is no file.
    std::map<std::string, std::string> OnDisk(const fs::path& file) const {
        if (!fs::exists(file)) return {};
        return nlohmann::json::parse(ReadText(file)).get<std::map<std::string, std::string>>();
    }
    std::map<std::string, std::string> OnDisk() const { return OnDisk(path); }

    /// The files next to the store file whose names start with `prefix`.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(path.parent_path())) {
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        }
        return found;
    }

    EngineTests::TempFolder folder;
    fs::path path = folder / "prefs.json";
    // Starts at zero and moves just when a test adds to it, so no test has to sleep.
    std::chrono::steady_clock::time_point now{};
};

// Three stores follow each other on one file: the first writes, the second reads back and deletes
// everything, the third finds nothing. The folders "deep" and "er" do not exist beforehand, so the
// store has to create them.
TEST_F(FilePreferenceStoreTest, ValuesRoundTripThroughTheFileInAMissingFolder) {
    path = folder / "deep" / "er" / "prefs.json";
    const std::map<std::string, std::string> values = {
        {"SoftCurrency", R"({"_value":1250})"},
        {"player", "{\"_stats\":{\"_speed\":3.5,\"_isTutorialCompleted\":true}}"},
        {"text", "满级 \"quoted\"\nsecond line\t\\"},
        {"empty", ""},
    };
    {
        auto store = Open();
        for (const auto& [key, value] : values) store.SetString(key, value);
        // Set and deleted before anything is written, so this key must not reach the file.
        store.SetString("dropped", "x");
        store.DeleteKey("dropped");
    }
    EXPECT_EQ(OnDisk(), values) << "the file is one JSON object of string values";

    testing::internal::CaptureStderr();
    {
        auto store = Open();
        EXPECT_EQ(store.Entries(), values);
        EXPECT_FALSE(store.HasKey("dropped"));
        // Written by the destructor at the end of the block, as there is no Flush.
        store.DeleteAll();
    }
    auto cleared = Open();
    EXPECT_TRUE(cleared.Entries().empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an emptied store reads back without complaint";
}

// The interval is one second. In this test's time the first write comes at 1000 ms and not at 999,
// the change to "2" is made at 1200, the Tick at 1500 is too early, and the one at 2000 writes it.
TEST_F(FilePreferenceStoreTest, TickWritesAtMostOncePerInterval) {
    auto store = Open();
    store.SetString("a", "1");
    now += 999ms;
    store.Tick();
    EXPECT_FALSE(fs::exists(path)) << "written before the interval passed";

    now += 1ms;
    store.Tick();
    EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"a", "1"}}));
    EXPECT_FALSE(store.HasPendingChanges());

    now += 200ms;
    store.SetString("a", "2");
    now += 300ms;
    store.Tick();
    EXPECT_EQ(OnDisk().at("a"), "1") << "the interval runs from the last write, not from the change";
    now += 500ms;
    store.Tick();
    EXPECT_EQ(OnDisk().at("a"), "2");
}

TEST_F(FilePreferenceStoreTest, FlushAndDestructorWriteAtOnce) {
    {
        auto store = Open();
        store.SetString("a", "1");
        store.Flush();
        EXPECT_EQ(OnDisk().at("a"), "1");
        // Left without a Flush on purpose, so that only the destructor can bring it to disk.
        store.SetString("a", "2");
    }
    EXPECT_EQ(OnDisk().at("a"), "2");
}

TEST_F(FilePreferenceStoreTest, WritesNothingWhileNothingChanged) {
    {
        auto store = Open();
        // Well past the interval, so the lack of changes is the one thing that holds the write
        // back.
        now += 10s;
        store.Tick();
        store.Flush();
    }
    EXPECT_FALSE(fs::exists(path)) << "a store never changed leaves no file";

    WriteText(path, R"({"a": "1"})");
    auto store = Open();
    // Setting a value equal to the stored one does not mark the store as changed, so a game may
    // set the same value again without causing a write.
    store.SetString("a", "1");
    EXPECT_FALSE(store.HasPendingChanges()) << "loading and re-setting a stored value changes nothing";
}

// The backup is exactly one version behind: after "3" is saved it holds the file with "2".
TEST_F(FilePreferenceStoreTest, KeepsThePreviousVersionAsBackup) {
    const fs::path backup = folder / "prefs.json.bak";
    auto store = Open();
    store.SetString("a", "1");
    store.Flush();
    EXPECT_FALSE(fs::exists(backup)) << "the first write has no previous version";

    for (const char* value : {"2", "3"}) {
        // Must be read before the save, which replaces the file.
        const auto previous = ReadText(path);
        store.SetString("a", value);
        store.Flush();
        EXPECT_EQ(ReadText(backup), previous);
        EXPECT_EQ(OnDisk().at("a"), value);
    }
}

// The new content goes to a temporary file first and then takes the name of the real one. A stop
// between the two steps must leave the old file whole, and the next store must clear away the
// leftover.
TEST_F(FilePreferenceStoreTest, CrashBetweenTempFileAndRenameLeavesTheOldFileIntact) {
    fs::path temp;
    std::string before;
    testing::internal::CaptureStderr();
    {
        auto store = Open();
        store.SetString("SoftCurrency", "old");
        store.Flush();
        before = ReadText(path);

        store.SetString("SoftCurrency", "new");
        // The store calls the hook with the path of the finished temporary file, before the
        // rename. The throw leaves Flush at that very point.
        store.SetFaultHook([&temp](const fs::path& file) {
            temp = file;
            throw SimulatedCrash{};
        });
        EXPECT_THROW(store.Flush(), SimulatedCrash);
        EXPECT_EQ(ReadText(path), before);
        EXPECT_EQ(OnDisk(temp).at("SoftCurrency"), "new")
            << "the crash came after the temp file was complete";
        EXPECT_EQ(temp.parent_path(), path.parent_path()) << "the temp file is beside the file";
        // The store closes as a crashed process would: its last write fails and nothing more is written.
    }
    // Drops what the closing store printed, since its last write was meant to fail.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadText(path), before);

    testing::internal::CaptureStderr();
    {
        // This store has no hook, so its write goes through. Its silence shows that a leftover
        // temporary file is no cause for a warning.
        auto reopened = Open();
        EXPECT_EQ(reopened.GetString("SoftCurrency"), "old");
        EXPECT_FALSE(fs::exists(temp)) << "the next store removes what the crashed writer left";
        reopened.SetString("SoftCurrency", "after restart");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(OnDisk().at("SoftCurrency"), "after restart");
    EXPECT_TRUE(FilesStartingWith("prefs.json.tmp").empty());
}

TEST_F(FilePreferenceStoreTest, TempFilesOfTwoWritesHaveTheirOwnNames) {
    std::vector<fs::path> temps;
    auto store = Open();
    // This hook just records the path and returns, so both writes go on to their end.
    store.SetFaultHook([&temps](const fs::path& file) { temps.push_back(file); });
    for (const char* value : {"1", "2"}) {
        store.SetString("a", value);
        store.Flush();
    }
    ASSERT_EQ(temps.size(), 2u);
    EXPECT_NE(temps[0], temps[1]);
    EXPECT_NE(temps[0], folder / "prefs.json.tmp") << "a fixed name is shared with any other writer";
}

// Covers text that is not JSON as well as valid JSON of the wrong shape, such as a number where a
// string belongs.
TEST_F(FilePreferenceStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The binary case passes its length of 3 because its first byte is zero; without the length
    // the string would end there and be empty.
    const std::vector<Case> cases = {
        {"malformed", R"({"a": "1")"},
        {"not an object", R"(["a", "1"])"},
        {"number value", R"({"a": 1})"},
        {"object value", R"({"a": {"b": "c"}})"},
        {"empty file", ""},
        {"binary", std::string("\0\xff\xfe", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTests::TempFolder caseFolder;
        // Open and FilesStartingWith both go by path, so changing it moves the whole case into its
        // own folder.
        path = caseFolder / "prefs.json";
        WriteText(path, c.bytes);

        testing::internal::CaptureStderr();
        auto store = Open();
        const std::string warning = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(store.Entries().empty());
        const auto aside = FilesStartingWith("prefs.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), c.bytes);
        EXPECT_NE(warning.find(aside[0].string()), std::string::npos) << warning;
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;

        // The old name is free again after the damaged file was moved, and saving under it must
        // not touch the copy.
        store.SetString("a", "fresh");
        store.Flush();
        EXPECT_EQ(OnDisk().at("a"), "fresh");
        EXPECT_EQ(ReadText(aside[0]), c.bytes);
    }
}

// Three damaged files are opened in a row while the test's clock stands still. Each must get a
// name of its own, or a later one would replace an earlier one.
TEST_F(FilePreferenceStoreTest, SetAsideNeverReplacesAnEarlierOne) {
    testing::internal::CaptureStderr();
    for (const char* bytes : {"first {", "second {", "third {"}) {
        WriteText(path, bytes);
        // The store is closed again at once; opening it is enough to set the file aside.
        Open();
    }
    testing::internal::GetCapturedStderr();
    std::vector<std::string> kept;
    for (const auto& file : FilesStartingWith("prefs.json.corrupt-")) kept.push_back(ReadText(file));
    // A directory is read in no fixed order, so the contents are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first {", "second {", "third {"}));
}

// Flush fails at 0 s and warns, the Tick at 1 s fails without a second warning, the one at 1.5 s
// is too early, and the one at 2 s succeeds. The change stays in memory all the while.
TEST_F(FilePreferenceStoreTest, FailedWriteKeepsTheChangesAndRetriesWhenDue) {
    const fs::path blocker = folder / "blocked";
    // A regular file stands where the parent folder should be, so the write fails for any user,
    // even one whom file permissions would not stop.
    WriteText(blocker, "a file where the folder should be");
    path = blocker / "prefs.json";
    auto store = Open();
    store.SetString("a", "1");

    testing::internal::CaptureStderr();
    // A failed write is reported on stderr and does not throw, so a full or missing disk does not
    // end the game.
    EXPECT_NO_THROW(store.Flush());
    store.Tick();
    now += 1s;
    store.Tick();
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("cannot write " + path.string()), std::string::npos) << warning;
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << "one warning per run of failures";
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetString("a"), "1");

    // With the obstacle gone the store can create the folder itself at the next try.
    fs::remove(blocker);
    testing::internal::CaptureStderr();
    now += 500ms;
    store.Tick();
    EXPECT_FALSE(fs::exists(path)) << "the retry waits for the interval";
    now += 500ms;
    store.Tick();
    // The first success after a run of failures is announced too, so the log shows that saving
    // works once more.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("again"), std::string::npos);
    EXPECT_EQ(OnDisk().at("a"), "1");
    EXPECT_FALSE(store.HasPendingChanges());
}

// The destructor makes the last attempt to write. Nothing can be retried after it, so this failure
// must say that the changes are lost.
TEST_F(FilePreferenceStoreTest, ChangesLostAtCloseAreReported) {
    const fs::path blocker = folder / "blocked";
    WriteText(blocker, "");
    path = blocker / "prefs.json";
    testing::internal::CaptureStderr();
    {
        auto store = Open();
        store.SetString("a", "1");
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("are lost"), std::string::npos);
}

// Environment variables belong to the whole process, so the fixture puts back what it found;
// otherwise later tests would see the made-up home folder.
class DefaultPathTest : public testing::Test {
protected:
    // Runs even when an assertion in the test has failed, so the variables are restored in that
    // case as well.
    void TearDown() override {
        Restore("XDG_DATA_HOME", _savedDataHome);
        Restore("HOME", _savedHome);
    }

    // An empty optional removes the variable, while an empty string sets it to nothing. The test
    // needs both, as they are different states. The 1 lets setenv replace an existing value.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    // Copies the value, because the pointer from getenv may become invalid once the variable is
    // changed.
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) { Set(name, value); }

    // Initialised when the fixture is built, which is before the test body changes anything.
    std::optional<std::string> _savedDataHome = Saved("XDG_DATA_HOME");
    std::optional<std::string> _savedHome = Saved("HOME");
};

// An absolute XDG_DATA_HOME is used as it is. When it is unset, empty or relative, the path falls
// back to .local/share under HOME.
TEST_F(DefaultPathTest, FollowsTheDataHomeOrFallsBackUnderHome) {
    struct Case {
        std::optional<std::string> dataHome;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"/data", "/data/gaolkeeper/prefs.json"},
        {std::nullopt, "/home/keeper/.local/share/gaolkeeper/prefs.json"},
        {"", "/home/keeper/.local/share/gaolkeeper/prefs.json"},
        {"relative/data", "/home/keeper/.local/share/gaolkeeper/prefs.json"},
    };
    // HOME stays fixed for all the cases, so just the data home decides which path comes out.
    Set("HOME", "/home/keeper");
    for (const auto& c : cases) {
        Set("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(FilePreferenceStore::DefaultPath(), c.expected) << c.dataHome.value_or("(unset)");
    }
}

}  // namespace
