// --export-save and --import-save of the built game: progress goes out to a file and back in, and a
// file with anything wrong in it changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "AppProcess.h"
#include "Engine/Testing/TempFolder.h"

namespace {

/// The scene whose money record these runs read and write.
const std::string Playground = GK_SCENES_DIR "/Playground.scene.json";

namespace fs = std::filesystem;
using EngineTests::ReadText;
using EngineTests::WriteText;
using GaolkeeperTest::RunApp;

// Gives each test its own folder with two paths in it: the save the game plays on and the file
// progress moves through. Neither file exists until the test or the program writes it.
class SaveTransferTest : public testing::Test {
protected:
    // A save is a JSON object whose values are strings that hold JSON themselves. This returns the
    // inner text undecoded, for example {"_value":4321}; a missing record or a value that is not a
    // string throws, which fails the test.
    std::string Money(const fs::path& file) const {
        return nlohmann::json::parse(ReadText(file)).at("SoftCurrency").get<std::string>();
    }

    // Must stay declared before the two paths, since members are initialized in declaration order
    // and both are built from it.
    EngineTests::TempFolder folder;
    fs::path prefs = folder / "prefs.json";
    fs::path moved = folder / "moved.json";
};

TEST_F(SaveTransferTest, ExportedProgressImportsIntoAnotherSaveAndTheOldSaveBecomesTheBackup) {
    WriteText(prefs, R"({"SoftCurrency": "{\"_value\":4321}"})");
    auto out = RunApp({"--export-save", moved.string(), "--scene", Playground, "--prefs", prefs.string()});
    ASSERT_EQ(out.exitCode, 0) << out.err;
    EXPECT_NE(out.out.find("exported 1 records"), std::string::npos) << out.out;
    EXPECT_EQ(Money(moved), R"({"_value":4321})");

    const auto other = folder / "other.json";
    // The balance differs from the exported one, so 4321 found here afterwards can only come from
    // the import, and 5 in the backup only from this save.
    WriteText(other, R"({"SoftCurrency": "{\"_value\":5}"})");
    auto in = RunApp({"--import-save", moved.string(), "--scene", Playground, "--prefs", other.string()});
    ASSERT_EQ(in.exitCode, 0) << in.err;
    EXPECT_NE(in.out.find("previous save is " + other.string() + ".bak"), std::string::npos) << in.out;
    EXPECT_EQ(Money(other), R"({"_value":4321})");
    EXPECT_EQ(Money(folder / "other.json.bak"), R"({"_value":5})");
}

TEST_F(SaveTransferTest, AFileWithAnythingWrongChangesNothing) {
    const std::string save = R"({"SoftCurrency": "{\"_value\":5}"})";
    struct Case {
        const char* name;
        std::string file;
        const char* said;
    };
    // The cases go from the outside in: the text as a whole, the top-level type, the type of a
    // value, the JSON inside the string, and last a well-formed balance that cannot be stored,
    // either too large or fractional.
    const std::vector<Case> cases = {
        {"not JSON", "{", "not a save file"},
        {"not an object", "[]", "not a JSON object"},
        {"a value that is not a string", R"({"SoftCurrency": 5})", "is not a string"},
        {"a record that is not an object", R"({"SoftCurrency": "5"})",
         "record \"SoftCurrency\" is not a JSON object"},
        {"a balance out of range", R"({"SoftCurrency": "{\"_value\":99999999999}"})",
         "record \"SoftCurrency\" does not fit"},
        {"a fractional balance", R"({"SoftCurrency": "{\"_value\":12.5}"})",
         "record \"SoftCurrency\" does not fit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(prefs, save);
        WriteText(moved, c.file);
        auto r = RunApp({"--import-save", moved.string(), "--scene", Playground, "--prefs", prefs.string()});
        EXPECT_EQ(r.exitCode, 1);
        // Keeps only the last message of the program, so earlier output on the error stream does
        // not count. With no such message rfind gives npos and substr throws, which also fails the
        // test.
        const std::string last = r.err.substr(r.err.rfind("gaolkeeper: "));
        EXPECT_NE(last.find(c.said), std::string::npos) << r.err;
        EXPECT_NE(last.find("nothing was changed"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 1) << last;
        // Compares the whole text, so even rewriting the same balance in another layout would
        // fail.
        EXPECT_EQ(ReadText(prefs), save);
        // The folder is shared by all the cases, so a backup left by one would fail the later ones
        // too.
        EXPECT_FALSE(fs::exists(folder / "prefs.json.bak"));
    }
}

TEST_F(SaveTransferTest, MissingFilesAndBadCombinationsAreClearErrors) {
    auto none = RunApp({"--export-save", moved.string(), "--scene", Playground, "--prefs", prefs.string()});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no saved progress"), std::string::npos) << none.err;

    auto missing = RunApp(
        {"--import-save", (folder / "nope.json").string(), "--scene", Playground, "--prefs", prefs.string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nope.json"), std::string::npos) << missing.err;
    // Neither the failed export nor the failed import may create the save as a side effect.
    EXPECT_FALSE(fs::exists(prefs));

    // An empty path, both transfers at once, and a transfer combined with --fresh or --headless
    // are command line errors with exit code 2, unlike the 1 of a transfer that was tried and
    // failed.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--export-save", ""},
                                                 {"--import-save", "a", "--export-save", "b"},
                                                 {"--import-save", "a", "--fresh"},
                                                 {"--export-save", "a", "--headless"}}) {
        auto r = RunApp(args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << ": " << r.err;
    }
}

}  // namespace
