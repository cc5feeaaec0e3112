#include "Engine/Navigation/NavObstacle.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavTestSurfaces.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

/// The wall along x = 0 with a doorway 1 unit wide at z -0.5..0.5 and no obstacle of its own.
NavSurface OpenDoorway() {
    NavSurface s;
    s.AddFloor({0, 0, 0}, {20, 10});
    s.AddWall(NavTest::WallAlongZ(-5, -0.5f));
    s.AddWall(NavTest::WallAlongZ(0.5f, 5));
    return s;
}

TEST(NavObstacleTest, FootprintIsTheUprightBoxAroundTheNodesBox) {
    TestWorld world;
    auto& wing = world.CreateObject("Wing");
    auto& panel = world.CreateObject("Panel");
    panel.Node().SetParent(&wing.Node());
    panel.Node().SetPosition({1, 1, 2});
    panel.Node().SetEulerAngles({0, 90, 0});
    panel.Node().SetLocalScale({2, 1, 1});
    auto* obstacle = panel.AddComponent<NavObstacle>();
    obstacle->SetCentre({0, 0, 0.5f});
    obstacle->SetSize({1, 2, -0.5f});
    const NavBox box = obstacle->Footprint();
    EXPECT_NEAR(glm::distance(box.centre, {1.5f, 1, 2}), 0, 1e-5);
    EXPECT_NEAR(glm::distance(box.size, {0.5f, 2, 2}), 0, 1e-5);

    // It follows a parent moved and a box resized after it was asked for.
    wing.Node().SetPosition({10, 0, 0});
    EXPECT_NEAR(glm::distance(obstacle->Footprint().centre, {11.5f, 1, 2}), 0, 1e-5);
    obstacle->SetSize({1, 2, -1});
    EXPECT_NEAR(glm::distance(obstacle->Footprint().size, {1, 2, 2}), 0, 1e-5);
    obstacle->SetCentre({0, 0, 0});
    EXPECT_NEAR(glm::distance(obstacle->Footprint().centre, {11, 1, 2}), 0, 1e-5);
}

TEST(NavObstacleTest, EnabledObstacleClosesADoorwayUntilDisabledOrMovedAside) {
    TestWorld world;
    auto& door = world.CreateObject("Door");
    door.Node().SetPosition({0, 1, 0});
    auto* obstacle = door.AddComponent<NavObstacle>();
    obstacle->SetSize({0.2f, 2, 1});
    auto& prisoner = world.CreateObject("Prisoner");
    prisoner.Node().SetPosition({-5, 0, 0});
    auto* agent = prisoner.AddComponent<NavAgent>();
    world.Start();
    EXPECT_FALSE(obstacle->IsCarving());
    // Built after the obstacle joined: the mesh is carved under it all the same.
    NavigationSystem& navigation = world.GetScene().System<NavigationSystem>();
    navigation.Build(OpenDoorway());
    EXPECT_TRUE(obstacle->IsCarving());
    const auto reached = [&](float x) {
        return glm::distance(prisoner.Node().Position(), {x, 0, 0}) < 0.05f;
    };

    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    world.StepSeconds(4);
    EXPECT_LT(prisoner.Node().Position().x, -0.3f) << "held at the closed door";

    obstacle->SetEnabled(false);
    EXPECT_TRUE(world.StepUntil([&] { return reached(5); }, 4)) << "open for every agent";

    obstacle->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination({-5, 0, 0}));
    world.StepSeconds(4);
    EXPECT_GT(prisoner.Node().Position().x, 0.3f) << "closed again";

    // The door slides into the wall beside it: the obstacle follows its node.
    door.Node().SetPosition({0, 1, 1.2f});
    EXPECT_TRUE(world.StepUntil([&] { return reached(-5); }, 6));

    // Back in the doorway it closes it; destroyed, it opens it for good.
    door.Node().SetPosition({0, 1, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    world.StepSeconds(4);
    EXPECT_LT(prisoner.Node().Position().x, -0.3f);
    world.GetScene().Destroy(door);
    EXPECT_TRUE(world.StepUntil([&] { return reached(5); }, 6));
}

struct FlatBox {
    const char* name;
    glm::vec3 size;
    glm::vec3 position;
};

class NavObstacleFlatBoxTest : public testing::TestWithParam<FlatBox> {};

// From a scene file these raised out of the load and of the physics step.
TEST_P(NavObstacleFlatBoxTest, ClosesNothingUntilItHasASize) {
    TestWorld world;
    world.GetScene().System<NavigationSystem>().Build(OpenDoorway());
    auto& door = world.CreateObject("Door");
    door.Node().SetPosition(GetParam().position);
    auto* obstacle = door.AddComponent<NavObstacle>();
    obstacle->SetSize(GetParam().size);
    ASSERT_NO_THROW(world.Start());
    EXPECT_FALSE(obstacle->IsCarving());

    door.Node().SetPosition({0, 1, 0});
    obstacle->SetSize({0.2f, 2, 1});
    ASSERT_NO_THROW(world.StepFrames(2));
    EXPECT_TRUE(obstacle->IsCarving());
    obstacle->SetSize(GetParam().size);
    door.Node().SetPosition(GetParam().position);
    ASSERT_NO_THROW(world.StepFrames(2));
    EXPECT_FALSE(obstacle->IsCarving());
}

INSTANTIATE_TEST_SUITE_P(Boxes, NavObstacleFlatBoxTest,
                         testing::Values(FlatBox{"ZeroWide", {0, 2, 1}, {0, 1, 0}},
                                         FlatBox{"Infinite", {INFINITY, 2, 1}, {0, 1, 0}},
                                         FlatBox{"LostToAFarPosition", {4, 2, 0.5f}, {8, 1, -9.2e18f}},
                                         FlatBox{"FarBeyondTheMap", {64, 2, 64}, {3e7f, 1, 0}}),
                         [](const testing::TestParamInfo<FlatBox>& info) { return info.param.name; });

// Every carve rebuilds the tiles under the box: a door sliding shut re-carves each time it has gone
// an agent's radius, not in every step, and is carved exactly where it stops.
TEST(NavObstacleTest, ASlidingDoorIsCarvedAgainEveryAgentRadiusAndWhereItStops) {
    TestWorld world;
    NavigationSystem& navigation = world.GetScene().System<NavigationSystem>();
    navigation.Build(OpenDoorway());
    auto& door = world.CreateObject("Door");
    door.Node().SetPosition({0, 1, 1.2f});
    door.AddComponent<NavObstacle>()->SetSize({0.2f, 2, 1});
    world.Start();
    const NavMesh& mesh = *navigation.Mesh();
    const auto crosses = [&] {
        return mesh.FindPath({-5, 0, 0}, {5, 0, 0}).status == NavPathStatus::Complete;
    };
    ASSERT_TRUE(crosses()) << "the door stands aside in the wall";

    const std::uint64_t before = mesh.Revision();
    constexpr int Frames = 30;  // half a second: 25 physics steps
    for (int frame = 1; frame <= Frames; ++frame) {
        door.Node().SetPosition({0, 1, 1.2f * (1.0f - static_cast<float>(frame) / Frames)});
        world.StepFrames(1);
    }
    world.StepFrames(2);
    // 1.2 units at 0.3 a carve, and one more where it rests.
    EXPECT_LE(mesh.Revision() - before, 5u);
    EXPECT_GE(mesh.Revision() - before, 3u) << "the carve follows the door on its way";
    EXPECT_FALSE(crosses()) << "shut where it stopped";
}

}  // namespace
