/*
 * Drives navigation agents as components of scene objects and checks what reaches the object's
 * node and volume. A mesh is built into the world's navigation system, an object is placed and
 * given an agent, and the world is started; a test then gives the agent orders and steps the world
 * by frames or seconds. Planning, moving and warping show their results at once, while walking,
 * braking and turning need steps. Expected distances follow from straight lines and detours on the
 * test surfaces, with small tolerances.
 */
#include "Engine/Navigation/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Navigation/NavTestSurfaces.h"

using namespace Engine;

namespace {

// Leaves out y, so only movement across the floor counts as speed.
float Speed2D(glm::vec3 v) {
    return std::hypot(v.x, v.z);
}

/// Degrees 0..360 clockwise from +Z seen from above, as the node faces.
float Heading(const SceneNode& node) {
    const glm::vec3 f = node.Forward();
    // With x as the first argument, +Z gives 0 and +X gives 90. The result lies in -180..180, so
    // the negative half is shifted up: facing -X gives -90, which becomes 270.
    const float degrees = glm::degrees(std::atan2(f.x, f.z));
    return degrees < 0 ? degrees + 360 : degrees;
}

/// A test world whose scene has a navigation mesh.
struct NavWorld {
    TestWorld world;

    // The mesh is built before any agent is made and before the test starts the world, so agents
    // from Agent() have a mesh to join at the start.
    explicit NavWorld(const NavSurface& surface) { Navigation().Build(surface); }
    NavigationSystem& Navigation() { return world.GetScene().System<NavigationSystem>(); }
    NavAgent& Agent(const std::string& name, glm::vec3 at) {
        auto& object = world.CreateObject(name);
        // The node is placed before the component is added, so the agent never sees the object at
        // another position. The object belongs to the world; the returned reference is good only
        // while the object lives.
        object.Node().SetPosition(at);
        return *object.AddComponent<NavAgent>();
    }
};

TEST(NavAgentTest, WalksRoundAWallAndStopsWithinItsStoppingDistance) {
    NavWorld t(NavTest::WallWithGap());
    NavAgent& agent = t.Agent("Prisoner", {-5, 0, 0});
    agent.SetStoppingDistance(0.5f);
    t.world.Start();
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    // Readable without a step, since setting the destination plans the path. The straight line is
    // 10 long; bending through the gap at z 3 makes it at least 2 * sqrt(5² + 3²) = 11.66.
    EXPECT_GT(agent.RemainingDistance(), 11) << "the way is through the gap at z 3..5";

    float previousX = -5;
    const bool arrived = t.world.StepUntil(
        [&] {
            const glm::vec3 p = agent.Node().Position();
            // True on the one step in which x changes sign, which is when the node passes the wall
            // at x = 0. Its z at that moment shows whether it went through the gap.
            if ((previousX < 0) != (p.x < 0)) {
                EXPECT_GT(p.z, 3.2f) << "the node crossed the wall at z " << p.z;
            }
            previousX = p.x;
            return agent.RemainingDistance() <= agent.StoppingDistance();
        },
        10);
    ASSERT_TRUE(arrived);
    // At arrival the agent may still be moving, so it gets a second to brake before its speed and
    // final distance are read.
    t.world.StepSeconds(1);
    EXPECT_LE(agent.RemainingDistance(), 0.5f);
    EXPECT_LT(Speed2D(agent.Velocity()), 1e-3f);
    // The rest of the way is a straight line by now, so the path length left and the direct
    // distance must agree.
    EXPECT_NEAR(glm::distance(agent.Node().Position(), {5, 0, 0}), agent.RemainingDistance(), 0.02);
    EXPECT_NEAR(glm::distance(agent.Destination(), {5, 0, 0}), 0, 0.05);
}

TEST(NavAgentTest, PathIsANewObjectOnEveryReadFromTheAgentToTheDestination) {
    NavWorld t(NavTest::WallWithGap());
    NavAgent& agent = t.Agent("Prisoner", {-5, 0, 0});
    t.world.Start();
    EXPECT_TRUE(agent.Path()->corners.empty()) << "no destination, no path";
    agent.SetDestination({5, 0, 0});
    t.world.StepSeconds(0.5);
    const auto first = agent.Path();
    const auto second = agent.Path();
    // Compares the two pointers, not the paths: a caller that keeps or changes one result must not
    // share it with the next reader.
    ASSERT_NE(first, second);
    // The start, at least one bend at the gap, and the end.
    ASSERT_GE(first->corners.size(), 3u);
    EXPECT_EQ(first->status, NavPathStatus::Complete);
    EXPECT_NEAR(glm::distance(first->corners.front(), agent.Node().Position()), 0, 0.01);
    EXPECT_NEAR(glm::distance(first->corners.back(), {5, 0, 0}), 0, 0.05);
    EXPECT_NEAR(first->Length(), agent.RemainingDistance(), 0.01);
}

TEST(NavAgentTest, DestinationOutsideTheMaskIsApproachedAndTheWiderMaskTakesTheShortcut) {
    NavWorld t(NavTest::Shortcut());
    NavAgent& agent = t.Agent("Player", {-5, 0, 0});
    agent.SetAreaMask(1 << 0);
    t.world.Start();
    const auto inShortcut = [&] {
        const glm::vec3 p = agent.Node().Position();
        // The area reaches to 1 on both axes. The bound is a little smaller so that an agent
        // standing on the edge, or rounding its corner, does not count as inside.
        return std::abs(p.x) < 0.95f && std::abs(p.z) < 0.95f;
    };

    // Its destination lies in the area it may not walk: it goes to the nearest point it may.
    ASSERT_TRUE(agent.SetDestination({-0.5f, 0, 0}));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    // The result is not asserted here; the position checked next shows whether the agent got to
    // the edge of the area at x = -1.
    t.world.StepUntil([&] { return agent.RemainingDistance() < 0.02f; }, 5);
    EXPECT_NEAR(agent.Node().Position().x, -1, 0.2f);
    EXPECT_FALSE(inShortcut());

    // Beyond the area, it goes the long way round.
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    EXPECT_GT(agent.RemainingDistance(), 9) << "the short way is 6";
    ASSERT_TRUE(t.world.StepUntil(
        [&] {
            EXPECT_FALSE(inShortcut());
            return agent.RemainingDistance() < 0.02f;
        },
        10));

    // A level bought: the widened mask is used by the next path, which cuts through.
    agent.SetAreaMask(1 << 0 | 1 << NavTest::ShortcutArea);
    ASSERT_TRUE(agent.SetDestination({-5, 0, 0}));
    // Back from x = 5 to x = -5 the straight line is 10, so a length under 10.5 leaves no room for
    // the way round.
    EXPECT_LT(agent.RemainingDistance(), 10.5f);
    bool cut = false;
    ASSERT_TRUE(t.world.StepUntil(
        [&] {
            // Latches: one step inside the area is enough, and leaving it again does not clear the
            // flag.
            cut = cut || inShortcut();
            return agent.RemainingDistance() < 0.02f;
        },
        10));
    EXPECT_TRUE(cut);
}

TEST(NavAgentTest, LowerPriorityNumberKeepsItsLineInACorridor) {
    NavWorld t(NavTest::Corridor());
    NavAgent& east = t.Agent("East", {-8, 0, 0});
    NavAgent& west = t.Agent("West", {8, 0, 0});
    t.world.Start();
    // Set after they joined, as the queues number their prisoners.
    east.SetAvoidancePriority(1);
    west.SetAvoidancePriority(2);
    east.SetDestination({8, 0, 0});
    west.SetDestination({-8, 0, 0});
    // `closest` starts above any distance the two can have, as they begin 16 apart, so the first
    // step replaces it. Both agents walk along z = 0, which makes the absolute z the swerve.
    float swerveEast = 0, swerveWest = 0, closest = 100;
    ASSERT_TRUE(t.world.StepUntil(
        [&] {
            swerveEast = std::max(swerveEast, std::abs(east.Node().Position().z));
            swerveWest = std::max(swerveWest, std::abs(west.Node().Position().z));
            closest = std::min(closest, glm::distance(east.Node().Position(), west.Node().Position()));
            return east.RemainingDistance() < 0.02f && west.RemainingDistance() < 0.02f;
        },
        10));
    EXPECT_LT(swerveEast, 0.01f);
    EXPECT_GT(swerveWest, 0.3f);
    EXPECT_GT(closest, 0.55f);
}

/// Turns the stick's direction into a destination 0.7 ahead every frame, as the player's mover
/// does; at rest, the destination is the body's own position.
class Stick : public Component {
public:
    glm::vec3 direction{0.0f};
    void Update() override { GetComponent<NavAgent>()->SetDestination(Node().Position() + 0.7f * direction); }
};

TEST(NavAgentTest, DestinationAheadEveryFrameWalksAtSpeedAndStopsAtItsOwnPosition) {
    NavSurface surface;
    surface.AddFloor({0, 0, 0}, {60, 10});
    NavWorld t(surface);
    NavAgent& agent = t.Agent("Player", {-25, 0, 0});
    agent.SetAutoBraking(false);  // braking on holds it a little below its speed (95 %)
    // Added after the agent, which Stick looks up on the same object in every Update.
    Stick& stick = *agent.Object().AddComponent<Stick>();
    t.world.Start();

    stick.direction = {1, 0, 0};
    // Speed over acceleration is the time needed to reach full speed; the 0.2 s on top keeps the
    // run-up out of the samples below.
    t.world.StepSeconds(agent.Speed() / agent.Acceleration() + 0.2);
    float slowest = 100, fastest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        t.world.StepFrames(1);
        slowest = std::min(slowest, Speed2D(agent.Velocity()));
        fastest = std::max(fastest, Speed2D(agent.Velocity()));
    }
    EXPECT_GT(slowest, 0.99f * agent.Speed());
    EXPECT_LT(fastest, 1.001f * agent.Speed());
    EXPECT_NEAR(Heading(agent.Node()), 90, 0.5) << "the body faces where it walks";

    stick.direction = {0, 0, 0};
    const glm::vec3 released = agent.Node().Position();
    t.world.StepSeconds(1);
    // Stopping from speed v at a constant deceleration a takes v² / (2a). The 0.1 added below
    // leaves room for the time between the release and the start of braking.
    const float braking = agent.Speed() * agent.Speed() / (2 * agent.Acceleration());
    EXPECT_LT(Speed2D(agent.Velocity()), 1e-3f);
    EXPECT_LT(glm::distance(agent.Node().Position(), released), braking + 0.1f);
    const glm::vec3 stopped = agent.Node().Position();
    t.world.StepSeconds(1);
    EXPECT_LT(glm::distance(agent.Node().Position(), stopped), 1e-3f) << "stays where it stopped";
}

struct TurnCase {
    const char* name;
    bool updateRotation;
};

class NavAgentTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(NavAgentTurnTest, NodeTurnsTowardsTheVelocityAtTheAngularSpeed) {
    NavWorld t(NavTest::Corridor());
    NavAgent& agent = t.Agent("Bus", {-8, 0, 0});
    agent.Node().SetEulerAngles({0, 270, 0});  // facing away from where it will walk
    agent.SetAngularSpeed(90);
    agent.SetUpdateRotation(GetParam().updateRotation);
    t.world.Start();
    agent.SetDestination({8, 0, 0});

    // The turn is limited per physics step, and a frame need not contain exactly one step, so the
    // limit below is counted in steps from here on.
    const std::uint64_t firstStep = t.world.GetTime().PhysicsStepCount();
    float turned = 0;
    // The case that turns ends near 180 degrees; the case that does not turn never gets there and
    // ends on the 3 s limit.
    for (float previous = Heading(agent.Node()); turned < 179.5f && t.world.GetTime().Elapsed() < 3;) {
        t.world.StepFrames(1);
        const float heading = Heading(agent.Node());
        // The remainder brings the difference into -180..180, so passing north counts as a small
        // turn: from 359 to 1 the difference is -358, which becomes 2.
        turned += std::abs(std::remainder(heading - previous, 360.0f));
        previous = heading;
        const auto steps = static_cast<float>(t.world.GetTime().PhysicsStepCount() - firstStep);
        // At 90 degrees a second and 0.02 s a step, the node may turn 1.8 degrees in each step
        // taken so far.
        ASSERT_LE(turned, 90 * 0.02f * steps + 1e-3f);
    }
    if (GetParam().updateRotation) {
        EXPECT_NEAR(Heading(agent.Node()), 90, 0.5);
        EXPECT_NEAR(t.world.GetTime().Elapsed(), 2.0, 0.2) << "half a turn at 90 degrees a second";
    } else {
        EXPECT_EQ(turned, 0);
        EXPECT_GT(agent.Node().Position().x, 0) << "it walked all the same";
    }
}

INSTANTIATE_TEST_SUITE_P(Rotation, NavAgentTurnTest,
                         testing::Values(TurnCase{"On", true}, TurnCase{"Off", false}),
                         [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST(NavAgentTest, MoveAndWarpPlaceTheNodeAtOnceAndTheAgentOwnsItsNode) {
    NavWorld t(NavTest::WallWithGap());
    NavAgent& agent = t.Agent("Player", {-2, 0, 0});
    t.world.Start();

    agent.Move({0.5f, 0, 0.25f});
    // No step lies between the move and this read: the node itself is placed by the call.
    EXPECT_NEAR(glm::distance(agent.Node().Position(), {-1.5f, 0, 0.25f}), 0, 0.01);
    agent.Move({3, 0, 0});  // into the wall at x = 0: it slides along the mesh's edge
    EXPECT_LT(agent.Node().Position().x, -0.2f);

    // Set before the warp to show that a warp keeps the destination. From the far side the way
    // leads up to the gap and back, at least 2 * sqrt(5² + 6²) = 15.6.
    ASSERT_TRUE(agent.SetDestination({-5, 0, -3}));
    ASSERT_TRUE(agent.Warp({5, 0, -3}));
    EXPECT_NEAR(glm::distance(agent.Node().Position(), {5, 0, -3}), 0, 0.01);
    EXPECT_EQ(Speed2D(agent.Velocity()), 0);
    EXPECT_GT(agent.RemainingDistance(), 15) << "re-planned from the far side of the wall";
    EXPECT_FALSE(agent.Warp({50, 0, 50})) << "no mesh near";
    // A refused warp leaves the node where the last accepted one put it.
    EXPECT_NEAR(glm::distance(agent.Node().Position(), {5, 0, -3}), 0, 0.01);

    // Moving the node by code is not a way to teleport: the next step puts it back.
    agent.ResetPath();
    t.world.StepSeconds(1);
    const glm::vec3 standing = agent.Node().Position();
    agent.Node().SetPosition({-5, 0, 0});
    t.world.StepSeconds(0.1);
    EXPECT_NEAR(glm::distance(agent.Node().Position(), standing), 0, 0.01);
}

TEST(NavAgentTest, DisabledAgentLeavesTheCrowdAndRejoinsAtItsNode) {
    TestWorld world;
    // Set up by hand and not with NavWorld, whose constructor builds a mesh: here the world must
    // start without one.
    NavigationSystem& navigation = world.GetScene().System<NavigationSystem>();
    auto& object = world.CreateObject("Prisoner");
    object.Node().SetPosition({-5, 0, 0});
    NavAgent& agent = *object.AddComponent<NavAgent>();
    world.Start();
    EXPECT_FALSE(agent.IsOnNavMesh()) << "no mesh yet";
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));

    navigation.Build(NavTest::WallWithGap());
    ASSERT_TRUE(agent.IsOnNavMesh()) << "joined when the mesh was built";
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    world.StepSeconds(1);
    const float remaining = agent.RemainingDistance();

    // Rebuilt, the mesh takes the agent where it stands, on its way.
    navigation.Build(NavTest::WallWithGap());
    // Exactly one: the rebuild neither drops the agent nor adds it twice. The crowd is asked for
    // again after each change and no pointer to it is kept across a build.
    EXPECT_EQ(navigation.Crowd()->Count(), 1u);
    EXPECT_NEAR(agent.RemainingDistance(), remaining, 0.05);

    agent.SetEnabled(false);
    EXPECT_EQ(navigation.Crowd()->Count(), 0u);
    const glm::vec3 left = object.Node().Position();
    world.StepSeconds(1);
    // Compared exactly, because a disabled agent must not write to its node at all.
    EXPECT_EQ(object.Node().Position(), left);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));

    // Moved while disabled, the node keeps its new place, and enabling joins the crowd there and
    // not where the agent left it.
    object.Node().SetPosition({-6, 0, 2});
    agent.SetEnabled(true);
    EXPECT_NEAR(glm::distance(object.Node().Position(), {-6, 0, 2}), 0, 0.01);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Invalid) << "the old destination is forgotten";
    EXPECT_TRUE(agent.SetDestination({-6, 0, -2}));

    world.GetScene().Destroy(object);
    world.StepFrames(1);
    EXPECT_EQ(navigation.Crowd()->Count(), 0u);
    // The system's own list must let go of the agent as well as the crowd.
    EXPECT_EQ(navigation.AgentCount(), 0u);
}

TEST(NavAgentTest, SettingsAreCheckedAndReachAWalkingAgent) {
    NavWorld t(NavTest::Corridor());
    NavAgent& agent = t.Agent("Assistant", {-8, 0, 0});
    t.world.Start();
    // One rejected value per setter, paired with the parameter name the error must carry. NAN is
    // among them because it compares false with everything, so a plain `< 0` check would let it
    // through; a height of 0 is refused too.
    const std::vector<std::pair<const char*, void (*)(NavAgent&)>> bad = {
        {"speed", [](NavAgent& a) { a.SetSpeed(-1); }},
        {"acceleration", [](NavAgent& a) { a.SetAcceleration(NAN); }},
        {"angularSpeed", [](NavAgent& a) { a.SetAngularSpeed(-1); }},
        {"stoppingDistance", [](NavAgent& a) { a.SetStoppingDistance(-0.1f); }},
        {"radius", [](NavAgent& a) { a.SetRadius(INFINITY); }},
        {"height", [](NavAgent& a) { a.SetHeight(0); }},
    };
    for (const auto& [name, set] : bad) {
        try {
            set(agent);
            ADD_FAILURE() << name << " was taken";
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), name);
        }
    }

    agent.SetSpeed(1.5f);
    agent.SetDestination({8, 0, 0});
    // In 2 s at 1.5 the agent covers at most 3 of the 16 to its destination, so it is still at
    // full speed and not braking when read.
    t.world.StepSeconds(2);
    EXPECT_NEAR(Speed2D(agent.Velocity()), 1.5f, 1e-3f);
}

/// Notes the volumes its object's volume meets.
class Recorder : public Component {
public:
    std::vector<std::string> log;
    void OnVolumeEnter(Volume& other) override { log.push_back("enter " + other.Object().Name()); }
    void OnVolumeExit(Volume& other) override { log.push_back("exit " + other.Object().Name()); }
};

TEST(NavAgentTest, VolumeOfAnAgentsObjectMovesAndEntersATriggerItWalksInto) {
    NavWorld t(NavTest::Corridor());
    NavAgent& agent = t.Agent("Player", {-5, 0, 0});
    auto* body = agent.Object().AddComponent<Volume>();
    body->SetShape(VolumeShape::Capsule);
    body->SetCentre({0, 1, 0});
    auto* recorder = agent.Object().AddComponent<Recorder>();
    auto& mat = t.world.CreateObject("DoorMat");
    // On the agent's line, with 3 more to walk behind it, so the volume both enters and leaves the
    // mat before the agent arrives.
    mat.Node().SetPosition({2, 0.5f, 0});
    mat.AddComponent<Volume>()->SetTrigger(true);
    t.world.Start();
    const PhysicsWorld& physics = t.world.GetScene().System<PhysicsWorld>();
    EXPECT_TRUE(physics.IsMoving(*body));

    agent.SetDestination({5, 0, 0});
    t.world.StepUntil([&] { return agent.RemainingDistance() < 0.02f; }, 5);
    // The whole log is compared, so a second enter or exit while crossing the mat would fail as
    // well.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter DoorMat", "exit DoorMat"}));

    agent.SetEnabled(false);
    EXPECT_FALSE(physics.IsMoving(*body)) << "a disabled agent no longer moves its object";
}

}  // namespace
