// The walkable surface of a scene file: it builds into a navigation mesh that agents walk.
#include <gtest/gtest.h>

#include "Engine/EngineComponents.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavCrowd.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/SceneFile/SceneAssets.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Core/World.h"
#include "SceneFileTestTypes.h"

using namespace Engine;
using namespace SceneFileTests;

namespace {

/// Sends the agent of its object to `_to` before the first frame, as a bus does.
class Walker : public Component {
public:
    static constexpr const char* TypeName = "Walker";
    glm::vec3 _to{0.0f};
    bool planned = false;
    void Reflect(Reflector& r) override { r.Field("_to", _to); }
    void Start() override { planned = GetComponent<NavAgent>()->SetDestination(_to); }
};

SceneLoader NavigationLoader() {
    ComponentRegistry components;
    RegisterEngineComponents(components);
    components.Add<Walker>();
    return SceneLoader(std::move(components), AssetRegistry());
}

SceneFileResult LoadNavigationScene(Scene& scene) {
    return NavigationLoader().LoadFile(scene,
                                       std::filesystem::path(GK_TEST_SCENES_DIR) / "Navigation.scene.json");
}

TEST(SceneFileNavigationTest, TheSurfaceBuildsAndAnAgentWalksAroundTheWall) {
    TestWorld t;
    auto result = LoadNavigationScene(t.GetScene());
    ASSERT_TRUE(result.Ok()) << result.Message();
    const auto& nav = t.GetScene().System<SceneAssets>().Latest()->Navigation();
    ASSERT_TRUE(nav.has_value());
    EXPECT_EQ(nav->surface.Floors().size(), 2u);
    EXPECT_FLOAT_EQ(nav->build.agentRadius, 0.3f);

    NavMesh mesh(nav->surface, nav->build);
    EXPECT_EQ(mesh.AreaAt({7, 0, 7}), 3);  // the painted room
    EXPECT_EQ(mesh.AreaAt({-7, 0, -7}), 0);
    ASSERT_TRUE(mesh.HasObstacle(7));
    EXPECT_FALSE(mesh.IsObstacleEnabled(7));

    // The wall runs from x = -10 to 6 along z = 0: the way through is the gap at its end.
    const glm::vec3 from{0, 0, -5}, to{0, 0, 5};
    EXPECT_GT(mesh.FindPath(from, to).Length(), 15.0f);
    EXPECT_LT(mesh.FindPath(from, to, 1 << 3).Length(), 0.01f);  // area 0 is closed to this mask

    NavCrowd crowd(mesh);
    NavAgentId agent = crowd.AddAgent(from);
    ASSERT_TRUE(crowd.SetDestination(agent, to));
    for (int step = 0; step < 1000 && glm::distance(crowd.Position(agent), to) > 0.2f; ++step)
        crowd.Step(0.02f);
    EXPECT_LT(glm::distance(crowd.Position(agent), to), 0.2f);
}

TEST(SceneFileNavigationTest, TheSceneMeshIsBuiltBeforeItsAgentsWakeAndTheirObstaclesJoinIt) {
    World world;  // its scene starts as the load finishes
    auto result = LoadNavigationScene(world.ActiveScene());
    ASSERT_TRUE(result.Ok()) << result.Message();
    const NavMesh* mesh = world.ActiveScene().System<NavigationSystem>().Mesh();
    ASSERT_NE(mesh, nullptr);
    auto* agent = world.ActiveScene().Find("/Prisoner")->GetComponent<NavAgent>();
    auto* gate = world.ActiveScene().Find("/Gate")->GetComponent<NavObstacle>();
    EXPECT_EQ(agent->Speed(), 5);
    EXPECT_EQ(agent->AvoidancePriority(), 3);
    EXPECT_TRUE(agent->GetComponent<Walker>()->planned) << "the mesh was there before Start";
    // The gate closes the way past the wall's end, next to the file's own obstacle 7.
    EXPECT_TRUE(gate->IsCarving());
    EXPECT_FALSE(mesh->IsObstacleEnabled(7));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);

    gate->SetEnabled(false);
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    for (int frame = 0; frame < 6 * 60; ++frame) world.Frame(1.0f / 60);  // about 19 units at 5 a second
    EXPECT_LE(agent->RemainingDistance(), agent->StoppingDistance());
    EXPECT_LT(glm::distance(agent->Node().Position(), {0, 0, 5}), 0.15f);

    // The next scene has no walkable surface: nothing of this one's mesh is left to walk.
    world.ActiveScene().Clear();
    ASSERT_TRUE(
        NavigationLoader().LoadText(world.ActiveScene(), R"({"objects": [{"name": "Hall"}]})", "Hall").Ok());
    EXPECT_EQ(world.ActiveScene().System<NavigationSystem>().Mesh(), nullptr);
}

}  // namespace
