// Prefabs of a scene file as templates: copies made with Instantiate.
#include <gtest/gtest.h>

#include "Engine/SceneFile/SceneAssets.h"
#include "Engine/Testing/TestWorld.h"
#include "SceneFileTestTypes.h"

using namespace Engine;
using namespace SceneFileTests;

namespace {

TEST(SceneFilePrefabTest, TwoCopiesAreIndependentAndPointInsideThemselves) {
    std::vector<std::string> log;
    // The log pointer is a static shared by the probes. It is set before the load, so a template
    // that woke during the load or in t.Start() would show up in it.
    Probe::log = &log;
    TestWorld t;
    Scene& scene = t.GetScene();
    auto result =
        TestLoader().LoadFile(scene, std::filesystem::path(GK_TEST_SCENES_DIR) / "Prefabs.scene.json");
    ASSERT_TRUE(result.Ok()) << result.Message();
    t.Start();
    EXPECT_TRUE(log.empty());  // a template never wakes

    SceneObject* bill = scene.FindComponent<Sink>()->_billPrefab.Get();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill, scene.System<SceneAssets>().Prefab("Bill"));
    SceneObject* cap = scene.System<SceneAssets>().Prefab("Cap");
    SceneObject& first = scene.Instantiate(*bill, glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0));
    SceneObject& second = scene.Instantiate(*bill, glm::vec3(-10, 0, 0), glm::quat(1, 0, 0, 0));
    t.StepFrames(1);
    // Detached once the frame is over, since the static pointer would otherwise outlive the local
    // vector.
    Probe::log = nullptr;
    // Each copy gets Awake and OnEnable together, before the next copy's; both Starts come last.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake bill", "OnEnable bill", "Awake bill", "OnEnable bill",
                                             "Start bill", "Start bill"}));

    for (SceneObject* copy : {&first, &second}) {
        auto* sink = copy->GetComponent<Sink>();
        SceneNode* hand = copy->Node().Find("Hand");
        ASSERT_TRUE(sink && hand);
        EXPECT_EQ(sink->_capacity, 2);
        // References that pointed inside the template now point at the same places in this copy,
        // in both directions between root and hand.
        EXPECT_EQ(sink->_anchor.Get(), hand);
        EXPECT_EQ(sink->_next.Get(), hand->Object().GetComponent<Sink>());
        EXPECT_EQ(sink->_target.Get(), copy);
        EXPECT_EQ(sink->_billPrefab.Get(), cap);  // outside the copied tree: still the template
        EXPECT_EQ(hand->Object().GetComponent<Sink>()->_label, "hand");
        EXPECT_EQ(hand->Object().GetComponent<Sink>()->_next.Get(), copy->GetComponent<Sink>());
        // The hand keeps its offset under the copy: (10.5, 1, 0) for the first, (-9.5, 1, 0) for
        // the second.
        EXPECT_EQ(hand->Position(), copy->Node().Position() + glm::vec3(0.5f, 1.0f, 0.0f));
    }
    first.GetComponent<Sink>()->_capacity = 7;
    EXPECT_EQ(second.GetComponent<Sink>()->_capacity, 2);
    EXPECT_EQ(bill->GetComponent<Sink>()->_capacity, 2);
    EXPECT_EQ(scene.Find("/Bill"), &first);  // copies join the running scene by the template's name
    // Two, not three: the template's own Probe is not found in the scene.
    EXPECT_EQ(scene.FindComponents<Probe>().size(), 2u);
}

}  // namespace
