// A damaged store file on disk never raises out of opening the store: it is kept aside byte for byte
// as "<file>.corrupt-..." and the store starts empty and writes a sound file again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Storage/FilePreferenceStore.h"
#include "Engine/Testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Builds files that are broken in different ways: JSON of the wrong shape, values that are not
// strings, bytes that are not UTF-8, and nesting 20000 levels deep. The loop then derives more
// from one sound file.
std::vector<std::string> DamagedFiles() {
    const std::string sound = R"({"SoftCurrency": "{\"_value\":1250}", "other": "x"})";
    std::vector<std::string> files = {
        "",
        "[]",
        "null",
        "1250",
        R"({"SoftCurrency": 1250})",
        R"({"SoftCurrency": null})",
        R"({"SoftCurrency": ["a"]})",
        R"({"SoftCurrency": {"_value": 1}})",
        "{\"SoftCurrency\": \"\xff\xfe\"}",
        "{\"\xc0\x80\": \"1\"}",
        std::string(20000, '[') + std::string(20000, ']'),
        R"({"a": )" + std::string(20000, '{') + std::string(20000, '}') + "}",
    };
    // Takes every third position from 1. At 4 it adds the cut text {"So and a copy with the f of
    // SoftCurrency replaced. A cut always loses the closing brace, and 0xff never occurs in valid
    // UTF-8, so neither can load.
    for (std::size_t i = 1; i < sound.size(); i += 3) {
        files.push_back(sound.substr(0, i));
        std::string flipped = sound;
        flipped[i] = '\xff';
        files.push_back(flipped);
    }
    return files;
}

TEST(FilePreferenceStoreDamageTest, EveryDamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    for (const std::string& bytes : DamagedFiles()) {
        // Some of the files are 40000 bytes long, so the trace shows just the beginning.
        SCOPED_TRACE(bytes.substr(0, 60));
        // A new folder for each case keeps the count of set-aside files to this case.
        EngineTests::TempFolder folder;
        const fs::path path = folder / "prefs.json";
        EngineTests::WriteText(path, bytes);
        try {
            Engine::FilePreferenceStore store(path);
            EXPECT_TRUE(store.Entries().empty());
            std::vector<fs::path> aside;
            for (const auto& entry : fs::directory_iterator(folder.Path()))
                if (entry.path().filename().string().starts_with("prefs.json.corrupt-"))
                    aside.push_back(entry);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(EngineTests::ReadText(aside[0]), bytes);
            store.SetString("SoftCurrency", R"({"_value":1})");
            store.Flush();
            EXPECT_EQ(nlohmann::json::parse(EngineTests::ReadText(path))["SoftCurrency"], R"({"_value":1})");
        } catch (const std::exception& e) {
            // Turns an exception into a failure of this case, so the remaining cases still run.
            ADD_FAILURE() << "raised " << e.what();
        }
    }
}

}  // namespace
