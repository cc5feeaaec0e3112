// --check-scene: every fault of each file, a verdict per file, exit 1 when any file is faulty.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AppProcess.h"

namespace {

using GaolkeeperTest::RunApp;

TEST(CheckScene, ReportsEveryFaultAndTheVerdictPerFile) {
    const std::string demo = GK_TEST_SCENES_DIR "/AppDemo.scene.json";
    // The exact comparison also shows that a sound file brings no other output.
    auto sound = RunApp({"--check-scene", demo});
    EXPECT_EQ(sound.exitCode, 0) << sound.err;
    EXPECT_EQ(sound.out, demo + ": sound\n");

    auto broken =
        std::filesystem::temp_directory_path() / ("gk-broken-" + std::to_string(getpid()) + ".scene.json");
    // Holds one fault per object: an unknown component type on Crate, and text where Box's _size
    // setting needs another kind of value. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before the program reads it.
    std::ofstream(broken) << R"({"objects": [{"name": "Crate", "components": [{"type": "NoSuchThing"}]},
                                              {"name": "Box", "components": [{"type": "MeshRenderer",
                                               "settings": {"_size": "big"}}]}]})";
    // The sound file goes first, so its verdict must survive the fault found after it.
    auto faulty = RunApp({"--check-scene", demo, broken.string()});
    std::filesystem::remove(broken);
    EXPECT_EQ(faulty.exitCode, 1);
    EXPECT_NE(faulty.out.find(demo + ": sound"), std::string::npos) << faulty.out;
    EXPECT_NE(faulty.out.find(broken.string() + ": 2 faults"), std::string::npos) << faulty.out;
    // Verdicts go to the output stream and the details of each fault to the error stream.
    EXPECT_NE(faulty.err.find("/Crate"), std::string::npos) << faulty.err;
    EXPECT_NE(faulty.err.find("NoSuchThing"), std::string::npos) << faulty.err;
    EXPECT_NE(faulty.err.find("MeshRenderer._size"), std::string::npos) << faulty.err;
}

}  // namespace
