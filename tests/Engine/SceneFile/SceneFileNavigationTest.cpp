// The walkable surface of a scene file: it builds into a navigation mesh that agents walk.
#include <gtest/gtest.h>

#include "Engine/NavCrowd.h"
#include "Engine/SceneFile/SceneAssets.h"
#include "Engine/TestWorld.h"
#include "SceneFileTestTypes.h"

using namespace Engine;
using namespace SceneFileTests;

namespace {

TEST(SceneFileNavigationTest, TheSurfaceBuildsAndAnAgentWalksAroundTheWall) {
    TestWorld t;
    auto result = TestLoader().LoadFile(t.GetScene(),
                                        std::filesystem::path(GK_TEST_SCENES_DIR) / "Navigation.scene.json");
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

}  // namespace
