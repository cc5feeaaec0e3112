// What the store does with the files around a save: a damaged file with a good backup, a second
// game on the same save, a save that is no regular file, and a save that is a symbolic link.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "Engine/Storage/FilePreferenceStore.h"
#include "Engine/Storage/SaveFile.h"
#include "Engine/Testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::FilePreferenceStore;
using EngineTests::ReadText;
using EngineTests::WriteText;

// The store holds strings, so the inner object is escaped text: GetString gives back
// {"_value":1250} as a string.
const std::string GoodSave = R"({"SoftCurrency": "{\"_value\":1250}"})";

class FilePreferenceStoreRecoveryTest : public testing::Test {
protected:
    // Lists the set-aside files in name order, since a directory is read in no fixed order. The
    // default prefix does not match copies of the backup, whose names go on with ".bak" after
    // "prefs.json".
    std::vector<fs::path> Aside(const std::string& prefix = "prefs.json.corrupt-") const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
    // Throws when the key is missing or its value is not a string, so a wrong file fails the test
    // and is not mistaken for an empty value.
    std::string Value(const fs::path& file, const std::string& key) const {
        return nlohmann::json::parse(ReadText(file)).at(key).get<std::string>();
    }

    // Declared before the two paths because their initialisers use it, and members are initialised
    // in the order of declaration.
    EngineTests::TempFolder folder;
    fs::path path = folder / "prefs.json";
    fs::path backup = folder / "prefs.json.bak";
};

// The torn file is set aside, the backup takes its place, and three saves follow in the same run.
// A second run then shows that the backup moves on again.
TEST_F(FilePreferenceStoreRecoveryTest, DamagedFileWithAGoodBackupLoadsTheBackupAndNeverWritesOverIt) {
    WriteText(path, "{\"SoftCurrency\": \"{\\\"_value\\\":99");  // torn
    WriteText(backup, GoodSave);

    testing::internal::CaptureStderr();
    {
        FilePreferenceStore store(path);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.GetString("SoftCurrency"), R"({"_value":1250})");
        ASSERT_EQ(Aside().size(), 1u);
        EXPECT_NE(said.find("loaded the backup " + backup.string()), std::string::npos) << said;
        EXPECT_NE(said.find(Aside()[0].string()), std::string::npos) << said;
        // A single newline means that the whole recovery is told in one line.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(Value(path, "SoftCurrency"), R"({"_value":1250})")
            << "the backup is the file again at once";

        // Normally each of these saves would turn the version before it into the backup, and
        // GoodSave would be gone after the second one.
        for (const char* value : {"1", "2", "3"}) {
            store.SetString("SoftCurrency", value);
            store.Flush();
        }
        EXPECT_EQ(ReadText(backup), GoodSave) << "a run that started from a failed load keeps the backup";
    }
    EXPECT_EQ(ReadText(Aside()[0]), "{\"SoftCurrency\": \"{\\\"_value\\\":99") << "kept byte for byte";

    {
        // The block above had to end first, because a save admits one store at a time.
        FilePreferenceStore next(path);  // a sound file again: this run rotates
        next.SetString("SoftCurrency", "4");
        next.Flush();
    }
    // The file held "3" when this run opened it, so saving "4" pushed "3" into the backup in place
    // of GoodSave.
    EXPECT_EQ(Value(backup, "SoftCurrency"), "3");
}

// The file is cut short, while the backup is valid JSON but not an object. With neither usable,
// the store starts empty and says so in one line.
TEST_F(FilePreferenceStoreRecoveryTest, DamagedFileAndDamagedBackupAreBothKeptAside) {
    WriteText(path, "{");
    WriteText(backup, "[1]");
    testing::internal::CaptureStderr();
    FilePreferenceStore store(path);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(Aside().size(), 1u);
    // The copy is named after the backup, so it needs its own prefix and is not counted among the
    // copies of the file.
    ASSERT_EQ(Aside("prefs.json.bak.corrupt-").size(), 1u);
    EXPECT_EQ(ReadText(Aside("prefs.json.bak.corrupt-")[0]), "[1]");
    EXPECT_NE(said.find("started without saved progress"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// A backup alone is not loaded: the store starts empty and its message names the backup.
TEST_F(FilePreferenceStoreRecoveryTest, BackupWithoutItsFileIsLeftAsItIs) {
    WriteText(backup, GoodSave);
    testing::internal::CaptureStderr();
    {
        FilePreferenceStore store(path);
        EXPECT_TRUE(store.Entries().empty());
        // The second save is the telling one, as by then there is a previous version that would
        // usually become the backup.
        for (const char* value : {"1", "2"}) {
            store.SetString("SoftCurrency", value);
            store.Flush();
        }
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find(backup.string()), std::string::npos);
    EXPECT_EQ(ReadText(backup), GoodSave);
}

// The save is opened a second time by its own path and through a link in another folder. Both must
// be refused with the path of the real file in the message, so the lock belongs to the file that
// the link leads to.
TEST_F(FilePreferenceStoreRecoveryTest, ASecondStoreOnTheSameFileIsRefusedNamingIt) {
    fs::create_directory(folder / "other");
    fs::create_symlink(path, folder / "other" / "link.json");
    // Held by pointer so that reset() below can close it, and with it the lock, in the middle of
    // the test.
    auto first = std::make_unique<FilePreferenceStore>(path);
    for (const fs::path& same : {path, folder / "other" / "link.json"}) {
        try {
            FilePreferenceStore second(same);
            ADD_FAILURE() << "a second store opened " << same;
        } catch (const Engine::SaveFile::Error& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("in use"), std::string::npos) << e.what();
        }
    }
    first.reset();
    // The temporary store opens and closes within this one statement.
    EXPECT_NO_THROW(FilePreferenceStore{path}) << "the lock goes with the store";
}

TEST_F(FilePreferenceStoreRecoveryTest, OnlyARegularFileIsOpenedAsASave) {
    // make plants something at the save path, and said is the word for it that the error must
    // contain.
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        const char* said;
    };
    const std::vector<Case> cases = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "FIFO"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "folder"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "device"},
        {"link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate folder for each case, so that the count of files below starts from just the
        // planted entry.
        EngineTests::TempFolder caseFolder;
        const fs::path save = caseFolder / "prefs.json";
        c.make(save);
        // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never
        // ends. The kind of file must therefore be known before anything is read.
        const auto start = std::chrono::steady_clock::now();
        try {
            FilePreferenceStore store(save);
            ADD_FAILURE() << "opened";
        } catch (const Engine::SaveFile::Error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.said), std::string::npos) << what;
            EXPECT_NE(what.find("regular file"), std::string::npos) << what;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "nothing waits";
        // symlink_status looks at the link itself, where exists(save) would follow it to the
        // device.
        EXPECT_TRUE(fs::exists(fs::symlink_status(save))) << "what was there stays there";
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(caseFolder.Path())) ++files;
        EXPECT_EQ(files, 1u) << "nothing is added beside it";
        // canonical follows the link, so for /dev/null this looks for /dev/null.lock.
        EXPECT_FALSE(fs::exists(fs::path(fs::canonical(save).string() + ".lock"))) << "nor beside its target";
    }
}

TEST_F(FilePreferenceStoreRecoveryTest, AFileLargerThanASaveIsKeptAsideUnread) {
    WriteText(path, "{}");
    // One byte over the limit. Growing the file fills it with zeros, so the size alone decides and
    // the content is of no matter.
    fs::resize_file(path, Engine::SaveFile::MaxBytes + 1);  // sparse: no disk is used
    testing::internal::CaptureStderr();
    FilePreferenceStore store(path);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than"), std::string::npos);
    ASSERT_EQ(Aside().size(), 1u);
    EXPECT_EQ(fs::file_size(Aside()[0]), Engine::SaveFile::MaxBytes + 1);
}

// Loading, saving and the backup must all work on the target, while the link itself stays in
// place. Replacing the link with a new file would cut it off from the target.
TEST_F(FilePreferenceStoreRecoveryTest, ASaveThatIsALinkIsWrittenThroughToItsTarget) {
    fs::create_directory(folder / "real");
    const fs::path target = folder / "real" / "progress.json";
    WriteText(target, GoodSave);
    fs::create_symlink("real/progress.json", path);  // relative, as `ln -s` makes them
    {
        FilePreferenceStore store(path);
        // The relative target is resolved from the folder that holds the link, not from the
        // working directory.
        EXPECT_EQ(store.File(), folder / "real" / "progress.json");
        EXPECT_EQ(store.GetString("SoftCurrency"), R"({"_value":1250})");
        // There is no Flush here; the store writes when it is destroyed at the end of the block.
        store.SetString("SoftCurrency", "new");
    }
    EXPECT_TRUE(fs::is_symlink(path)) << "the link stays a link";
    EXPECT_EQ(Value(target, "SoftCurrency"), "new");
    EXPECT_EQ(ReadText(folder / "real" / "progress.json.bak"), GoodSave) << "the backup is beside the target";
    EXPECT_FALSE(fs::exists(backup));
}

}  // namespace
