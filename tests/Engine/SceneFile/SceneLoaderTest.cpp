/*
 * Loads scene text into a world and checks what gets built: settings, references between objects,
 * defaults, the order of hooks, and what remains after a failed load. Most tests hand text or a
 * file to TestLoader and then look up objects by path or component type, while the last one lets a
 * World find scene files by name in a folder. The hook tests share the static Probe::log, which
 * must point at a live vector while probes run and is cleared straight after the load.
 */
#include "Engine/SceneFile/SceneLoader.h"

#include <gtest/gtest.h>

#include "Engine/Testing/TempFolder.h"
#include "Engine/SceneFile/SceneAssets.h"
#include "Engine/Testing/TestWorld.h"
#include "SceneFileTestTypes.h"

using namespace Engine;
using namespace SceneFileTests;

namespace {

const std::filesystem::path Fixtures = GK_TEST_SCENES_DIR;

// Rounds to three decimals, because angles worked out from a quaternion carry small float errors:
// 89.99999 becomes 90000 after scaling and rounding, and then 90. A tiny negative angle ends as
// -0, which compares equal to 0.
glm::vec3 Rounded(glm::vec3 v) {
    return glm::round(v * 1000.0f) / 1000.0f;
}

// One fixture covers plain values, a nested struct, lists, and references to objects, nodes,
// components, prefabs and assets.
TEST(SceneLoaderTest, SettingsAndReferencesReadAsWritten) {
    TestWorld t;
    Scene& scene = t.GetScene();
    auto result = TestLoader().LoadFile(scene, Fixtures / "RoundTrip.scene.json");
    ASSERT_TRUE(result.Ok()) << result.Message();

    SceneObject* shower = scene.Find("/Prison/Shower");
    SceneObject* yard = scene.Find("/Prison/Yard");
    SceneObject* trigger = scene.Find("/Prison/Shower/Trigger");
    // The lines below use all three pointers, so the test stops here if a path is not found.
    ASSERT_TRUE(shower && yard && trigger);
    EXPECT_EQ(shower->Node().LocalPosition(), glm::vec3(1, 0, 2));
    EXPECT_EQ(Rounded(shower->Node().LocalEulerAngles()), glm::vec3(0, 90, 0));
    EXPECT_EQ(shower->Node().LocalScale(), glm::vec3(2));
    EXPECT_FALSE(trigger->ActiveSelf());
    EXPECT_EQ(shower->Layer(), 7);
    EXPECT_EQ(yard->Layer(), 0);

    auto* sink = shower->GetComponent<Sink>();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->_capacity, 12);
    EXPECT_FLOAT_EQ(sink->_interactionTime, 0.5f);
    EXPECT_DOUBLE_EQ(sink->_weight, 2.5);
    EXPECT_TRUE(sink->_open);
    EXPECT_EQ(sink->_label, "shower");
    EXPECT_EQ(sink->_size, glm::vec2(3, 4));
    EXPECT_EQ(sink->_offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(sink->_tint, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    // The turn is stored as a quaternion, so it is converted back to angles before it is compared.
    EXPECT_EQ(Rounded(SceneNode::EulerFromQuat(sink->_turn)), glm::vec3(0, 180, 0));
    EXPECT_EQ(sink->_mood, Mood::Angry);
    EXPECT_EQ(sink->_levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sink->_reward._cost, 40);
    EXPECT_EQ(sink->_reward._label, "none");  // not named: keeps its default

    auto* yardSink = yard->GetComponent<Sink>();  // the first that fits: the plain Sink, not the BigSink
    auto* bigSink = yard->GetComponent<BigSink>();
    EXPECT_EQ(sink->_target.Get(), yard);
    EXPECT_EQ(sink->_anchor.Get(), &trigger->Node());
    EXPECT_EQ(sink->_next.Get(), yardSink);
    // GetComponent<Sink> would also accept a BigSink, since it derives from Sink. The null cast
    // proves that the component found is the plain one.
    EXPECT_EQ(dynamic_cast<BigSink*>(yardSink), nullptr);
    ASSERT_EQ(sink->_chain.size(), 3u);
    EXPECT_EQ(sink->_chain[0].Get(), bigSink);
    // An empty reference keeps its place in the list; were it skipped, the sink at index 2 would
    // move to index 1.
    EXPECT_EQ(sink->_chain[1].Get(), nullptr);
    EXPECT_EQ(sink->_chain[2].Get(), sink);
    EXPECT_FALSE(yardSink->Enabled());
    EXPECT_EQ(bigSink->_capacity, 99);

    auto& assets = scene.System<SceneAssets>();
    ASSERT_NE(sink->_billPrefab.Get(), nullptr);
    EXPECT_EQ(sink->_billPrefab.Get(), assets.Prefab("Bill"));
    EXPECT_EQ(scene.Find("/Bill"), nullptr);  // templates are not part of the running scene
    ASSERT_TRUE(sink->_ladder);
    // Pointers are compared, not contents: the sink refers to the very ladder that SceneAssets
    // holds.
    EXPECT_EQ(sink->_ladder.ptr, assets.Find<TestLadder>("Speed"));
    ASSERT_EQ(sink->_ladder->_steps.size(), 2u);
    EXPECT_EQ(sink->_ladder->_steps[0]._cost, 100);
    EXPECT_EQ(sink->_ladder->_steps[0]._label, "fast");
    EXPECT_EQ(sink->_ladder->_steps[1]._cost, 250);
    // The ladder's own count agrees with its two steps, so it was taken after the steps had been
    // filled in.
    EXPECT_EQ(sink->_ladder->stepsWhenLoaded, 2u);
    ASSERT_TRUE(sink->_material);
    EXPECT_EQ(sink->_material->name, "Brick");
    EXPECT_EQ(sink->_material->_colour, glm::vec4(0.8f, 0.2f, 0.1f, 1.0f));
    EXPECT_EQ(sink->_material->_ladder.ptr, sink->_ladder.ptr);  // an asset naming another
}

TEST(SceneLoaderTest, SettingsNotNamedKeepTheirDefaults) {
    TestWorld t;
    auto result = TestLoader().LoadText(t.GetScene(),
                                        R"({"objects": [{"name": "A", "components": [{"type": "Sink"}]}]})",
                                        "defaults.scene.json");
    ASSERT_TRUE(result.Ok()) << result.Message();
    auto* sink = t.GetScene().FindComponent<Sink>();
    ASSERT_NE(sink, nullptr);
    // A Sink made outside any scene carries just its declared defaults. Comparing with it lets
    // those defaults change without touching this test, while the literals below pin the values of
    // the others.
    const Sink declared;
    EXPECT_EQ(sink->_capacity, declared._capacity);
    EXPECT_FLOAT_EQ(sink->_interactionTime, 0.15f);
    EXPECT_EQ(sink->_label, declared._label);
    EXPECT_EQ(sink->_offset, declared._offset);
    EXPECT_EQ(sink->_mood, Mood::Calm);
    EXPECT_TRUE(sink->_levels.empty());
    EXPECT_EQ(sink->_reward._cost, 10);
    EXPECT_FALSE(sink->_target);
    EXPECT_FALSE(sink->_material);
}

// The file lists the LateProbe first, yet "early" comes first in each phase, so the order comes
// from the components and not from the file. Each phase also finishes for both probes before the
// next begins.
TEST(SceneLoaderTest, LoadRunsAwakeThenOnEnableThenStartInExecutionOrder) {
    std::vector<std::string> log;
    Probe::log = &log;
    World world;  // a world's scene runs at once (a TestWorld's waits for Start)
    auto result = TestLoader().LoadText(world.ActiveScene(), R"({"objects": [
        {"name": "A", "components": [{"type": "LateProbe", "settings": {"_tag": "late"}}]},
        {"name": "B", "components": [{"type": "Probe", "settings": {"_tag": "early"}}]}]})",
                                        "order.scene.json");
    // Cleared before the first ASSERT, because a failing ASSERT leaves the test at once and the
    // static pointer would then outlive the vector.
    Probe::log = nullptr;
    ASSERT_TRUE(result.Ok()) << result.Message();
    EXPECT_EQ(log, (std::vector<std::string>{"Awake early", "Awake late", "OnEnable early", "OnEnable late",
                                             "Start early", "Start late"}));
}

// Object A is valid and comes first, but B names an unknown component type. The load is all or
// nothing, so A must not be left behind either.
TEST(SceneLoaderTest, ABrokenFileLeavesNothingInTheScene) {
    std::vector<std::string> log;
    Probe::log = &log;
    TestWorld t;
    auto result = TestLoader().LoadText(t.GetScene(), R"({"objects": [
        {"name": "A", "components": [{"type": "Probe"}]},
        {"name": "B", "components": [{"type": "Nope"}]}]})",
                                        "broken.scene.json");
    Probe::log = nullptr;
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(t.GetScene().ObjectCount(), 0u);
    EXPECT_TRUE(log.empty());  // nothing of a broken file ever wakes
}

// CheckText is given no scene at all; it returns the list of errors, which is empty for this valid
// text.
TEST(SceneLoaderTest, CheckBuildsNothingAndRunsNoHook) {
    std::vector<std::string> log;
    Probe::log = &log;
    auto errors =
        TestLoader().CheckText(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})", "x");
    Probe::log = nullptr;
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(log.empty());
}

TEST(SceneLoaderTest, SceneNamesStayInsideTheScenesFolder) {
    // A single dot is allowed and the extension is always appended, so "Loading-1.b" becomes
    // scenes/Loading-1.b.scene.json.
    for (const char* name : {"MainScene_ITER_2", "Loading-1.b"})
        EXPECT_EQ(SceneFilePath("scenes", name),
                  std::filesystem::path("scenes") / (std::string(name) + ".scene.json"));
    // Slashes, backslashes, spaces and double dots are refused wherever they stand, which is why
    // "x..y" fails although it would not leave the folder.
    for (const char* name : {"", "..", "../etc/passwd", "a/b", "/abs", "a\\b", "x..y", "sp ace"})
        EXPECT_FALSE(SceneFilePath("scenes", name)) << name;
}

TEST(SceneLoaderTest, TheWorldLoadsScenesByNameFromTheFolder) {
    EngineTests::TempFolder folder;
    EngineTests::WriteText(folder / "Cells.scene.json",
                           R"({"objects": [{"name": "Cell", "components": [{"type": "Sink"}]}]})");
    // "active" must be true or false, so the number 3 makes the load fail with a message that
    // names the file, the object, the field and the reason.
    EngineTests::WriteText(folder / "Broken.scene.json", R"({"objects": [{"name": "Cell", "active": 3}]})");
    World world;
    // Ties the world to the folder and the loader; it has to come before the first LoadScene,
    // which is given nothing but a name.
    UseSceneFiles(world, folder.Path(), TestLoader());

    world.LoadScene("Cells");
    EXPECT_EQ(world.LastLoadError(), "");
    EXPECT_EQ(world.ActiveScene().Name(), "Cells");
    EXPECT_NE(world.ActiveScene().FindComponent<Sink>(), nullptr);

    world.LoadScene("Broken");
    EXPECT_NE(world.LastLoadError().find("Broken.scene.json: /Cell: active: expected true or false"),
              std::string::npos)
        << world.LastLoadError();
    world.LoadScene("Missing");
    EXPECT_NE(world.LastLoadError().find("no scene named 'Missing'"), std::string::npos);
    // Cells.scene.json does exist, but this name fails differently from "Missing": the name itself
    // is refused.
    world.LoadScene("../Cells");
    EXPECT_NE(world.LastLoadError().find("not a scene name"), std::string::npos);

    // None of the failed loads touched the running scene.
    EXPECT_EQ(world.ActiveScene().Name(), "Cells");
    EXPECT_NE(world.ActiveScene().FindComponent<Sink>(), nullptr);
}

}  // namespace
