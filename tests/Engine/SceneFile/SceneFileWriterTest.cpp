// Writing a loaded scene back as scene-file text: read again, it builds the same scene.
#include "Engine/SceneFile/SceneFileWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/SceneFile/SceneAssets.h"
#include "Engine/Testing/TestWorld.h"
#include "SceneFileTestTypes.h"

using namespace Engine;
using namespace SceneFileTests;
using nlohmann::json;

namespace {

const std::filesystem::path Fixtures = GK_TEST_SCENES_DIR;

// A file that cannot be opened gives an empty string and no error, so a missing fixture first
// shows up when the text is loaded.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture is loaded into one world and written out, and that text is loaded into a second
// world and written again.
TEST(SceneFileWriterTest, AWrittenSceneReadsBackAsTheSameScene) {
    const std::string original = ReadFile(Fixtures / "RoundTrip.scene.json");
    TestWorld first;
    auto loaded = TestLoader().LoadText(first.GetScene(), original, "RoundTrip.scene.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.Message();
    json written = json::parse(WriteSceneFile(first.GetScene()));
    // The writer leaves the asset table out, so the text cannot be loaded by itself when its
    // components name assets.
    EXPECT_FALSE(written.contains("assets"));
    written["assets"] = json::parse(original)["assets"];  // kept from the file, as a saving tool does

    TestWorld second;
    auto reloaded = TestLoader().LoadText(second.GetScene(), written.dump(), "written.scene.json");
    ASSERT_TRUE(reloaded.Ok()) << reloaded.Message() << "\n" << written.dump(2);
    json again = json::parse(WriteSceneFile(second.GetScene()));
    again["assets"] = written["assets"];
    // Both sides are parsed JSON, so spacing and key order play no part in the comparison.
    EXPECT_EQ(again, written) << "written twice, the same file";

    // Comparing the two written texts is not enough: a setting the writer dropped both times would
    // still match. These checks therefore look at the objects of the second world itself.
    Scene& scene = second.GetScene();
    SceneObject* shower = scene.Find("/Prison/Shower");
    SceneObject* yard = scene.Find("/Prison/Yard");
    ASSERT_TRUE(shower && yard);
    EXPECT_EQ(shower->Layer(), 7);
    EXPECT_EQ(yard->Layer(), 0);
    EXPECT_FALSE(scene.Find("/Prison/Shower/Trigger")->ActiveSelf());
    EXPECT_EQ(shower->Node().LocalScale(), glm::vec3(2));
    auto* sink = shower->GetComponent<Sink>();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->_mood, Mood::Angry);
    EXPECT_EQ(sink->_reward._cost, 40);
    EXPECT_EQ(sink->_levels, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(sink->_chain.size(), 3u);
    EXPECT_EQ(sink->_chain[0].Get(), yard->GetComponent<BigSink>());
    EXPECT_EQ(sink->_chain[2].Get(), sink);
    EXPECT_FALSE(yard->GetComponent<Sink>()->Enabled());
    auto& assets = scene.System<SceneAssets>();
    EXPECT_EQ(sink->_billPrefab.Get(), assets.Prefab("Bill"));
    ASSERT_TRUE(sink->_material);
    EXPECT_EQ(sink->_material->name, "Brick");
}

// Each layer is raw JSON pasted into the text, so its type varies as well as its value: 7.0 counts
// as whole, while the string "7" is refused.
TEST(SceneFileWriterTest, ALayerIsAWholeNumberFrom0To31) {
    struct Case {
        const char* layer;
        bool ok;
    };
    // Only the first entry names Case. It fixes the element type of the list, and the bare braces
    // after it are converted to that type.
    for (const Case& c : {Case{"0", true},
                          {"31", true},
                          {"7.0", true},
                          {"32", false},
                          {"-1", false},
                          {"2.5", false},
                          {"\"7\"", false},
                          {"true", false},
                          {"null", false}}) {
        TestWorld t;
        const std::string text = std::string(R"({"objects": [{"name": "A", "layer": )") + c.layer + "}]}";
        auto result = TestLoader().LoadText(t.GetScene(), text, "layer.scene.json");
        EXPECT_EQ(result.Ok(), c.ok) << c.layer << ": " << result.Message();
        // The check for an empty list keeps front() from being called when a bad layer loaded
        // without an error, which the line above has already reported.
        if (!c.ok && !result.errors.empty()) {
            EXPECT_EQ(result.errors.front().field, "layer") << c.layer;
        }
    }
}

}  // namespace
