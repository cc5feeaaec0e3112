/*
 * Drives a crowd directly on a mesh, without scene, components or clock, so a test decides when
 * each step of the simulation runs. Agents are added with parameters and addressed by the id they
 * get; destinations are planned at once, and steps then move, steer and push the agents apart. The
 * mesh outlives the crowd that refers to it, and obstacles switched on the mesh must show in the
 * crowd's paths without a new order. Lengths planned afresh by the mesh serve as the yardstick for
 * the distances the crowd reports.
 */
#include "Engine/Navigation/NavCrowd.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavTestSurfaces.h"

using namespace Engine;

namespace {

// Seconds in one simulation step. Times given to StepUntil turn into counts of steps through it:
// 10 s is about 500 steps.
constexpr float Step = 0.02f;

float Speed2D(glm::vec3 v) {
    return std::hypot(v.x, v.z);
}

/// Steps the crowd until `done` holds or `seconds` ran out; `each` runs after every step.
template <class Done, class Each>
bool StepUntil(NavCrowd& crowd, float seconds, Done done, Each each) {
    for (float t = 0; t < seconds; t += Step) {
        // The order matters: `each` sees every step, the last one included, and `done` is asked
        // after it. At least one step runs even if `done` holds from the start, and a `done` that
        // returns false always just lets the time pass.
        crowd.Step(Step);
        each();
        if (done()) return true;
    }
    return false;
}

TEST(NavCrowdTest, WalksRoundAWallAndStopsWithinItsStoppingDistance) {
    NavMesh mesh(NavTest::WallWithGap());
    NavCrowd crowd(mesh);
    NavAgentParams params;
    params.stoppingDistance = 0.5f;
    const NavAgentId agent = crowd.AddAgent({-5, 0, 0}, params);
    ASSERT_TRUE(crowd.SetDestination(agent, {5, 0, 0}));
    // The distance left is the length along the path's corners, not the direct distance, and both
    // can be read before the first step.
    EXPECT_NEAR(crowd.RemainingDistance(agent), crowd.Path(agent).Length(), 1e-3);
    EXPECT_GT(crowd.RemainingDistance(agent), 11);

    float previousX = -5;
    const bool arrived = StepUntil(
        crowd, 10, [&] { return crowd.RemainingDistance(agent) <= params.stoppingDistance; },
        [&] {
            const glm::vec3 p = crowd.Position(agent);
            // A change of sign in x between two steps marks the crossing of the wall, where z must
            // lie in the gap.
            if ((previousX < 0) != (p.x < 0)) {
                EXPECT_GT(p.z, 3.2f) << "crossed the wall at z " << p.z;
            }
            previousX = p.x;
            EXPECT_LE(Speed2D(crowd.Velocity(agent)), params.speed + 1e-3f);
        });
    ASSERT_TRUE(arrived);
    // It brakes to a stop there and stays.
    StepUntil(
        crowd, 2, [] { return false; }, [] {});
    EXPECT_LT(Speed2D(crowd.Velocity(agent)), 1e-3f);
    EXPECT_LE(crowd.RemainingDistance(agent), params.stoppingDistance);
    EXPECT_NEAR(glm::distance(crowd.Position(agent), glm::vec3(5, 0, 0)), crowd.RemainingDistance(agent),
                0.01);
}

TEST(NavCrowdTest, AnAgentAHairOutsideItsStoppingDistanceStillComesWithinIt) {
    // A prisoner moving up a line can come to rest a few micrometres outside its stopping distance,
    // at map-sized coordinates. Braking aimed at the stopping distance itself then asks for steps
    // smaller than a float position can make, and the agent would stand there for good.
    NavSurface surface;
    surface.AddFloor({30, 0, 30}, {40, 40});
    NavMesh mesh(surface);
    NavAgentParams params;
    params.speed = 3.2f;
    params.acceleration = 12.0f;
    params.stoppingDistance = 0.15f;
    params.radius = 0.35f;
    const glm::vec3 to{15.5564f, 0, 29.6985f};
    int outside = 0;
    // About 99 distances in 8 directions. At x 15.56 neighbouring floats lie about 0.00000095
    // apart and at z 29.7 about 0.0000019, so most of these starts round to a nearby position,
    // some of them inside the stopping distance.
    for (float hair = 1e-8f; hair < 1e-6f; hair += 1e-8f)
        for (int degrees = 0; degrees < 360; degrees += 45) {
            SCOPED_TRACE(testing::Message() << hair << " m outside, from " << degrees << " degrees");
            const float angle = glm::radians(static_cast<float>(degrees));
            const glm::vec3 from =
                to + (params.stoppingDistance + hair) * glm::vec3(std::cos(angle), 0, std::sin(angle));
            // A new crowd for each case, so no agent of an earlier case stands in the way.
            NavCrowd crowd(mesh);
            const NavAgentId agent = crowd.AddAgent(from, params);
            ASSERT_TRUE(crowd.SetDestination(agent, to));
            // Only a start that is still outside after rounding tests anything. These are counted,
            // so that the test cannot pass with every case skipped.
            if (crowd.RemainingDistance(agent) <= params.stoppingDistance) continue;  // rounded inside
            ++outside;
            EXPECT_TRUE(StepUntil(
                crowd, 2, [&] { return crowd.RemainingDistance(agent) <= params.stoppingDistance; }, [] {}))
                << crowd.RemainingDistance(agent) - params.stoppingDistance << " m short";
        }
    EXPECT_GT(outside, 100) << "the cases start outside the stopping distance";
}

TEST(NavCrowdTest, AreaOutsideTheMaskIsAvoidedUntilTheMaskWidens) {
    NavMesh mesh(NavTest::Shortcut());
    NavCrowd crowd(mesh);
    NavAgentParams params;
    params.areaMask = 1 << 0;
    const NavAgentId agent = crowd.AddAgent({-5, 0, 0}, params);
    const auto inShortcut = [&] {
        const glm::vec3 p = crowd.Position(agent);
        // Slightly smaller than the area, which reaches to 1 on both axes, so that walking along
        // its edge does not count as entering it.
        return std::abs(p.x) < 0.99f && std::abs(p.z) < 0.99f;
    };
    ASSERT_TRUE(crowd.SetDestination(agent, {5, 0, 0}));
    EXPECT_GT(crowd.RemainingDistance(agent), 12) << "the long way round";

    // A little way along, the mask is widened: the path being walked keeps to the old mask, the
    // next path cuts through.
    StepUntil(
        crowd, 0.3f, [] { return false; }, [&] { EXPECT_FALSE(inShortcut()); });
    params.areaMask = NavAllAreas;
    crowd.SetParams(agent, params);
    crowd.Step(Step);
    const glm::vec3 at = crowd.Position(agent);
    // Planned by the mesh from where the agent stands now: the length the agent would have left if
    // it had switched to the short way.
    const float shortWay = mesh.FindPath(at, {5, 0, 0}).Length();
    // Changing the parameters alone must not re-plan, not even with a step in between; the same
    // destination set again does.
    EXPECT_GT(crowd.RemainingDistance(agent), shortWay + 1);
    ASSERT_TRUE(crowd.SetDestination(agent, {5, 0, 0}));
    EXPECT_NEAR(crowd.RemainingDistance(agent), shortWay, 0.05);

    // A destination inside the area it may not walk: it walks to the nearest point it may.
    params.areaMask = 1 << 0;
    crowd.SetParams(agent, params);
    ASSERT_TRUE(crowd.SetDestination(agent, {0, 0, 0}));
    EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Partial);
    ASSERT_TRUE(StepUntil(
        crowd, 10,
        [&] { return crowd.RemainingDistance(agent) < 0.02f && Speed2D(crowd.Velocity(agent)) < 1e-3f; },
        [&] { EXPECT_FALSE(inShortcut()); }));
    // The destination is the centre of the area, so the distance from the origin is the distance
    // to it. The edge is 1 away, and the mesh can place it only to within a cell.
    EXPECT_LT(glm::length(crowd.Position(agent)), 1 + mesh.Settings().cellSize) << "the area edge, to a cell";
}

TEST(NavCrowdTest, ObstacleInADoorwayHoldsAgentsBackUntilItIsSwitchedOff) {
    NavMesh mesh(NavTest::Doorway(true));
    NavCrowd crowd(mesh);
    const NavAgentId agent = crowd.AddAgent({-5, 0, 0});
    ASSERT_TRUE(crowd.SetDestination(agent, {5, 0, 0}));
    EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Partial);

    // Runs the full 4 s, so the agent is checked both on its way to the door and while it waits
    // there.
    StepUntil(
        crowd, 4, [] { return false; }, [&] { EXPECT_LT(crowd.Position(agent).x, -0.3f); });
    EXPECT_LT(Speed2D(crowd.Velocity(agent)), 1e-3f) << "waits at the closed door";

    // No destination is set after this: the agent must notice the change of the mesh and find the
    // way through by itself.
    mesh.SetObstacleEnabled(NavTest::DoorId, false);
    EXPECT_TRUE(StepUntil(
        crowd, 4, [&] { return crowd.RemainingDistance(agent) < 0.02f; }, [] {}));
    EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Complete);

    // Closed behind it while it walks back, the door turns it round at the doorway again.
    ASSERT_TRUE(crowd.SetDestination(agent, {-5, 0, 0}));
    // A single long step, of which no more than 0.25 s is walked, so the agent has only just left
    // x = 5 when the door closes.
    crowd.Step(0.5f);
    mesh.SetObstacleEnabled(NavTest::DoorId, true);
    // Its polygon was rebuilt under it: asked before the next step, it still plans.
    ASSERT_TRUE(crowd.SetDestination(agent, {-5, 0, 1}));
    EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Partial);
    StepUntil(
        crowd, 4, [] { return false; }, [&] { EXPECT_GT(crowd.Position(agent).x, 0.3f); });
    EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Partial);
}

// A switch rebuilds the tile under the obstacle, which cuts every path through that tile; door
// switches come from volume callbacks, after the step, and game code then reads the distance to
// decide an agent has arrived.
TEST(NavCrowdTest, ObstacleChangeNeverReadsAPathShortAndCutPathsAreReplannedFirst) {
    NavSurface surface;  // tiles 9.6 wide from x -20: the walker's path crosses two of them
    // Tile borders fall at x -10.4, -0.8 and 8.8. The walker's path from -4.5 to 4.5 lies in the
    // two tiles between them, and the bystander at 15 to 17 lies beyond, so an obstacle at 3 or -3
    // rebuilds one of the walker's tiles and none of the bystander's.
    surface.AddFloor({0, 0, 0}, {40, 3});
    const glm::vec3 to{4.5f, 0, 0};
    for (const float obstacleX : {3.0f, -3.0f}) {
        SCOPED_TRACE(obstacleX > 0 ? "beside the end of the path" : "beside the walker");
        NavMesh mesh(surface);
        // With one re-plan allowed per step, the order of the queue shows: if the bystander were
        // served first, the walker's path would still be cut after the step.
        NavCrowd crowd(mesh, {.maxReplansPerStep = 1});
        // Queued before the walker on every change, though a change far off never cuts its path.
        const NavAgentId bystander = crowd.AddAgent({15, 0, 0});
        crowd.SetDestination(bystander, {17, 0, 0});
        const NavAgentId walker = crowd.AddAgent({-4.5f, 0, 0});
        ASSERT_TRUE(crowd.SetDestination(walker, to));
        // The length of a path planned from scratch at the walker's present position, on the mesh
        // as it is now.
        const auto truth = [&] { return mesh.FindPath(crowd.Position(walker), to).Length(); };
        // Shows whether the path reaches the destination or stops where it was cut. The path must
        // have corners, as it does here once a destination is set.
        const auto pathEnd = [&] { return crowd.Path(walker).corners.back(); };
        EXPECT_NEAR(crowd.RemainingDistance(walker), 9, 0.05);

        // Beside the path, not on it: the way stays as long as it was.
        const int id = mesh.AddObstacle({{obstacleX, 1, 1.2f}, {0.4f, 2, 0.4f}});
        // Read before any step, while the path is cut and not yet planned again. The length of the
        // part that is left would be too short and look like an arrival.
        EXPECT_NEAR(crowd.RemainingDistance(walker), truth(), 0.05);
        EXPECT_EQ(crowd.PathStatus(walker), NavPathStatus::Complete);
        crowd.Step(Step);
        EXPECT_LT(glm::distance(pathEnd(), to), 0.01f) << "the cut path went first";
        EXPECT_NEAR(crowd.RemainingDistance(walker), truth(), 0.05);

        // Taking the obstacle away rebuilds the tile too and cuts the path once more. No step
        // follows, so only the call below can repair it.
        mesh.RemoveObstacle(id);
        ASSERT_TRUE(crowd.SetDestination(walker, to));
        EXPECT_LT(glm::distance(pathEnd(), to), 0.01f) << "the same destination re-plans a cut path";
    }
}

TEST(NavCrowdTest, DoorClosingOnAWalkingCrowdPutsNobodyInside) {
    NavMesh mesh(NavTest::Doorway(false));
    NavCrowd crowd(mesh);
    std::vector<NavAgentId> agents;
    // Both ways through a doorway one agent wide: numbered apart, as the queues number them, they
    // take turns (agents of one number jam in it for long).
    for (int i = 0; i < 12; ++i) {
        // Even numbers start in the west and odd ones in the east, six on each side, half a metre
        // apart in z from -3 to 2.5. Each walks to the mirrored place across the doorway.
        const float side = i % 2 ? 1.0f : -1.0f;
        const float z = -3 + 0.5f * static_cast<float>(i);
        agents.push_back(crowd.AddAgent({side * 6, 0, z}, {.avoidancePriority = i + 1}));
        crowd.SetDestination(agents.back(), {-side * 6, 0, z});
    }
    bool closed = false;
    for (int step = 1; step <= 800; ++step) {
        // Switches every 0.8 s, 20 times in the 16 s of the loop. The assignment flips `closed`
        // within the call, before the step, so the checks below see the state that the step ran
        // with.
        if (step % 40 == 0) mesh.SetObstacleEnabled(NavTest::DoorId, closed = !closed);
        crowd.Step(Step);
        for (const NavAgentId a : agents) {
            const glm::vec3 p = crowd.Position(a);
            // Checked first because comparisons with NaN are false: a broken position would skip
            // the doorway check below without failing it.
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
            // Only agents in the band of the doorway are looked at; at other z values, x near 0 is
            // not in the opening.
            if (closed && std::abs(p.z) < 0.5f) {
                ASSERT_GT(std::abs(p.x), 0.3f) << "agent " << a.index << " in the closed doorway";
            }
        }
    }
    mesh.SetObstacleEnabled(NavTest::DoorId, false);
    StepUntil(
        crowd, 20, [] { return false; }, [] {});
    // With the door open, everybody must get through in the end: no agent may be left with a cut
    // path or stuck in the doorway.
    for (const NavAgentId a : agents) EXPECT_LT(crowd.RemainingDistance(a), 0.02f) << a.index;
}

struct PassingCase {
    const char* name;
    int eastbound;
    int westbound;
};

class NavCrowdPassingTest : public testing::TestWithParam<PassingCase> {};

TEST_P(NavCrowdPassingTest, LowerNumberKeepsItsLine) {
    NavMesh mesh(NavTest::Corridor());
    NavCrowd crowd(mesh);
    NavAgentParams east, west;
    east.avoidancePriority = GetParam().eastbound;
    west.avoidancePriority = GetParam().westbound;
    const NavAgentId a = crowd.AddAgent({-8, 0, 0}, east);
    const NavAgentId b = crowd.AddAgent({8, 0, 0}, west);
    crowd.SetDestination(a, {8, 0, 0});
    crowd.SetDestination(b, {-8, 0, 0});

    // `closest` starts above the 16 that separate the two at first. Both lines run along z = 0, so
    // the absolute z is the swerve.
    float swerveA = 0, swerveB = 0, closest = 100;
    const bool passed = StepUntil(
        crowd, 8, [&] { return crowd.RemainingDistance(a) < 0.02f && crowd.RemainingDistance(b) < 0.02f; },
        [&] {
            swerveA = std::max(swerveA, std::abs(crowd.Position(a).z));
            swerveB = std::max(swerveB, std::abs(crowd.Position(b).z));
            closest = std::min(closest, glm::distance(crowd.Position(a), crowd.Position(b)));
        });
    ASSERT_TRUE(passed);
    // Two agents just touch at 0.6, the sum of their radii, so this allows an overlap of up to
    // 0.05.
    EXPECT_GT(closest, 0.55f) << "they pass without walking through each other";
    const auto keepsLine = [](float swerve) { return swerve < 0.01f; };
    // An agent keeps its line exactly when its number is strictly the lower one. With 30 against 2
    // only the westbound agent does; with 50 against 50 both comparisons are false, so both have
    // to swerve.
    EXPECT_EQ(keepsLine(swerveA), east.avoidancePriority < west.avoidancePriority) << swerveA;
    EXPECT_EQ(keepsLine(swerveB), west.avoidancePriority < east.avoidancePriority) << swerveB;
}

INSTANTIATE_TEST_SUITE_P(Priorities, NavCrowdPassingTest,
                         testing::Values(PassingCase{"EastboundFirst", 1, 2},
                                         PassingCase{"WestboundFirst", 30, 2}, PassingCase{"Equals", 50, 50}),
                         [](const testing::TestParamInfo<PassingCase>& info) { return info.param.name; });

TEST(NavCrowdTest, LowerNumberPushesThroughAStandingAgent) {
    NavMesh mesh(NavTest::Corridor());
    NavCrowd crowd(mesh);
    NavAgentParams walker, stander;
    walker.avoidancePriority = 1;
    stander.avoidancePriority = 2;
    const NavAgentId a = crowd.AddAgent({-5, 0, 0}, walker);
    // Gets no destination, so any movement of this agent comes from the walker approaching it.
    const NavAgentId b = crowd.AddAgent({0, 0, 0}, stander);
    crowd.SetDestination(a, {5, 0, 0});
    float swerveA = 0;
    ASSERT_TRUE(StepUntil(
        crowd, 6, [&] { return crowd.RemainingDistance(a) < 0.02f; },
        [&] {
            swerveA = std::max(swerveA, std::abs(crowd.Position(a).z));
            // Checked on every step: the walker holds its line because the other agent makes room,
            // not by passing through it.
            EXPECT_GT(glm::distance(crowd.Position(a), crowd.Position(b)), 0.5f);
        }));
    EXPECT_LT(swerveA, 0.01f);
    EXPECT_GT(std::abs(crowd.Position(b).z), 0.3f) << "the standing agent stepped aside";
}

TEST(NavCrowdTest, RemovedAgentIsNoLongerSteeredAround) {
    NavMesh mesh(NavTest::Corridor());
    NavCrowd crowd(mesh);
    const NavAgentId walker = crowd.AddAgent({-5, 0, 0});
    const NavAgentId stander = crowd.AddAgent({0, 0, 0});
    // One step with both in place, so that the stander has already been part of a step when it is
    // removed. Anything kept from that step would show as a swerve.
    crowd.Step(Step);
    crowd.RemoveAgent(stander);
    ASSERT_TRUE(crowd.SetDestination(walker, {5, 0, 0}));
    float swerve = 0;
    ASSERT_TRUE(StepUntil(
        crowd, 6, [&] { return crowd.RemainingDistance(walker) < 0.02f; },
        [&] { swerve = std::max(swerve, std::abs(crowd.Position(walker).z)); }));
    EXPECT_LT(swerve, 1e-4f) << "walks straight through where the removed agent stood";
}

// Overlaps are resolved in rounds within a step: an agent the first round pushes into a third one
// that touched nobody passes the push on in the next round.
TEST(NavCrowdTest, PushesPassAlongAChainOfAgentsWithinAStep) {
    NavMesh mesh(NavTest::Corridor());
    NavCrowd crowd(mesh);
    const NavAgentId a = crowd.AddAgent({0, 0, 0});
    const NavAgentId b = crowd.AddAgent({0.2f, 0, 0});   // overlaps `a` by 0.4
    // Agents touch at 0.6 and `c` starts 0.73 from `b`. If the overlap of 0.4 is shared evenly,
    // `b` ends at 0.4, only 0.53 from `c`, so `c` has to give way within the same step.
    const NavAgentId c = crowd.AddAgent({0.93f, 0, 0});  // 0.13 clear of `b`
    crowd.Step(Step);
    EXPECT_LT(crowd.Position(a).x, -0.1f);
    EXPECT_GT(crowd.Position(b).x, 0.3f);
    EXPECT_GT(crowd.Position(c).x, 0.93f + 1e-3f) << "pushed on by `b` in a later round";
    // All three stand on the line z = 0, so the pushes must have no sideways part.
    EXPECT_NEAR(crowd.Position(c).z, 0, 1e-6f);
}

// A standing agent's step reuses what its last one worked out; each change must still set it off.
TEST(NavCrowdTest, AnAgentThatHasStoodStillWalksAgainAfterEveryKindOfChange) {
    NavMesh mesh(NavTest::Corridor());
    NavCrowd crowd(mesh);
    const NavAgentId agent = crowd.AddAgent({-5, 0, 0});
    auto standsAt = [&](glm::vec3 target) {
        // First waits for the agent to get there, then lets it stand for 50 steps, then checks
        // place and speed again. The long stand leaves the agent at rest before the next change,
        // which is what each following case depends on.
        const bool reached = StepUntil(
            crowd, 5, [&] { return glm::distance(crowd.Position(agent), target) < 0.05f; }, [] {});
        for (int i = 0; i < 50; ++i) crowd.Step(Step);  // a second of standing still
        return reached && glm::distance(crowd.Position(agent), target) < 0.05f &&
               Speed2D(crowd.Velocity(agent)) < 1e-3f;
    };
    ASSERT_TRUE(crowd.SetDestination(agent, {-2, 0, 0}));
    EXPECT_TRUE(standsAt({-2, 0, 0}));
    ASSERT_TRUE(crowd.SetDestination(agent, {3, 0, 0}));
    EXPECT_TRUE(standsAt({3, 0, 0})) << "a new destination";
    ASSERT_TRUE(crowd.SetDestination(agent, {3, 0, 0.5f}));
    EXPECT_TRUE(standsAt({3, 0, 0.5f})) << "a destination moved a little";
    // Moving the agent leaves its destination in place, so it has to set off again and come back
    // by itself.
    crowd.Move(agent, {-1, 0, 0});
    EXPECT_TRUE(standsAt({3, 0, 0.5f})) << "moved away from it";
    ASSERT_TRUE(crowd.Warp(agent, {-4, 0, 0}));
    EXPECT_TRUE(standsAt({3, 0, 0.5f})) << "warped";
    // The path is dropped before the move; otherwise the agent would walk back to z 0.5. From
    // there the move of -0.5 puts it at z 0, and it has to stay.
    crowd.ResetPath(agent);
    crowd.Move(agent, {0, 0, -0.5f});
    EXPECT_TRUE(standsAt({3, 0, 0})) << "moved without a destination, it stays where it was put";
}

struct WalkCase {
    const char* name;
    float speed;
    float acceleration;
};

class NavCrowdJoystickTest : public testing::TestWithParam<WalkCase> {};

// The player's mover sets the destination 0.7 ahead every frame (60 per second) while the stick is
// held, and at the player's own position once it is released; the agent steps at 0.02 s.
TEST_P(NavCrowdJoystickTest, DestinationAheadEveryFrameWalksAtSpeedAndReleaseStops) {
    NavSurface surface;
    surface.AddFloor({0, 0, 0}, {60, 10});
    NavMesh mesh(surface);
    NavCrowd crowd(mesh);
    NavAgentParams params;
    params.speed = GetParam().speed;
    params.acceleration = GetParam().acceleration;
    // Braking would slow the agent near its destination, which here is never more than 0.7 ahead,
    // and keep it below full speed.
    params.autoBraking = false;
    const NavAgentId player = crowd.AddAgent({-25, 0, 0}, params);

    const float frame = 1.0f / 60;
    float accumulated = 0;
    std::vector<float> speeds;
    // Plays the frames of a game against the fixed step. A frame is shorter than a step, so six
    // frames hold five steps and some frames hold none. The time left over is kept in
    // `accumulated` between calls, and speeds are noted per step, not per frame.
    const auto runFrames = [&](int frames, bool held) {
        for (int f = 0; f < frames; ++f) {
            const glm::vec3 at = crowd.Position(player);
            // Taken once per frame from the position before its steps, so a step may run with a
            // destination that is up to a frame old.
            crowd.SetDestination(player, held ? at + glm::vec3(0.7f, 0, 0) : at);
            for (accumulated += frame; accumulated >= Step; accumulated -= Step) {
                crowd.Step(Step);
                speeds.push_back(Speed2D(crowd.Velocity(player)));
            }
        }
    };
    // Time to reach full speed, plus 0.2 s. For 3.5 at 8 that is 0.6375 s, or 38 whole frames; the
    // speeds noted in them are thrown away.
    const float warmUp = params.speed / params.acceleration + 0.2f;
    runFrames(static_cast<int>(warmUp * 60), true);
    speeds.clear();
    runFrames(120, true);
    const auto [slowest, fastest] = std::minmax_element(speeds.begin(), speeds.end());
    EXPECT_GT(*slowest, 0.99f * params.speed);
    EXPECT_LT(*fastest, 1.001f * params.speed);
    EXPECT_LT(std::abs(crowd.Position(player).z), 1e-3f);

    const glm::vec3 released = crowd.Position(player);
    runFrames(120, false);
    // Stopping distance v² / (2a): 0.77 for the default case, 3.06 for the fast one and 0.15 for
    // the quick stop.
    const float braking = params.speed * params.speed / (2 * params.acceleration);
    const float slid = glm::distance(crowd.Position(player), released);
    EXPECT_LT(Speed2D(crowd.Velocity(player)), 1e-3f);
    // One frame of walking is added because the release is only seen at the next frame. The
    // default case may slide 0.766 + 0.058 + 0.02 = 0.844.
    EXPECT_LT(slid, braking + params.speed * frame + 0.02f);
    // The lower bound rules out an instant stop: the agent has to brake at its acceleration even
    // though its destination is where it already stands.
    EXPECT_GT(slid, 0.5f * braking);
    const glm::vec3 stopped = crowd.Position(player);
    runFrames(60, false);
    EXPECT_LT(glm::distance(crowd.Position(player), stopped), 1e-3f) << "stays where it stopped";
}

INSTANTIATE_TEST_SUITE_P(Speeds, NavCrowdJoystickTest,
                         testing::Values(WalkCase{"Default", 3.5f, 8}, WalkCase{"Fast", 7, 8},
                                         WalkCase{"QuickToStop", 3.5f, 40}),
                         [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST(NavCrowdTest, DestinationSetEveryStepFollowsAMovingLeader) {
    NavMesh mesh(NavTest::WallWithGap());
    NavCrowd crowd(mesh);
    NavAgentParams leaderParams, followerParams;
    // The leader has the lower number, so the follower close behind cannot push it off its way.
    leaderParams.avoidancePriority = 1;
    followerParams.avoidancePriority = 2;
    const NavAgentId leader = crowd.AddAgent({-5, 0, 0}, leaderParams);
    const NavAgentId follower = crowd.AddAgent({-7, 0, 0}, followerParams);
    crowd.SetDestination(leader, {5, 0, 0});
    const glm::vec3 offset{-1, 0, 0};
    ASSERT_TRUE(StepUntil(
        crowd, 10,
        [&] { return crowd.RemainingDistance(leader) < 0.02f && crowd.RemainingDistance(follower) < 0.05f; },
        [&] {
            EXPECT_TRUE(crowd.SetDestination(follower, crowd.Position(leader) + offset));
            EXPECT_LT(glm::distance(crowd.Position(leader), crowd.Position(follower)), 3.0f);
        }));
    // The leader ends at x 5 and the offset is -1, so the follower belongs at x 4.
    EXPECT_NEAR(glm::distance(crowd.Position(follower), glm::vec3(4, 0, 0)), 0, 0.05);
}

TEST(NavCrowdTest, RemovedAgentsIdsGoStaleAndOffMeshAgentsWaitForAWarp) {
    NavMesh mesh(NavTest::WallWithGap());
    NavCrowd crowd(mesh);
    const NavAgentId first = crowd.AddAgent({-5, 0, 0});
    crowd.RemoveAgent(first);
    const NavAgentId second = crowd.AddAgent({-4, 0, 0});
    // The slot is used again, but the two ids differ, so an old id cannot reach the agent that
    // took its place.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(second == first);
    EXPECT_FALSE(crowd.Contains(first));
    // Using a stale id throws and does not return a default. Contains is the one question that may
    // be asked about it.
    EXPECT_THROW(crowd.Position(first), InvalidOperationError);
    EXPECT_THROW(crowd.State(first), InvalidOperationError);
    EXPECT_THROW(crowd.RemoveAgent(first), InvalidOperationError);
    EXPECT_EQ(crowd.Count(), 1u);

    // Far from the mesh the agent is still added and gets a valid id, but it cannot take a
    // destination, and steps leave it exactly where it is.
    const NavAgentId lost = crowd.AddAgent({0, 0, 50});
    EXPECT_FALSE(crowd.IsOnMesh(lost));
    EXPECT_FALSE(crowd.State(lost).onMesh);
    EXPECT_FALSE(crowd.SetDestination(lost, {5, 0, 0}));
    crowd.Step(Step);
    EXPECT_EQ(crowd.Position(lost), glm::vec3(0, 0, 50));
    // A warp to another place without mesh is refused; only one onto the mesh brings the agent
    // into play.
    EXPECT_FALSE(crowd.Warp(lost, {0, 0, 60}));
    ASSERT_TRUE(crowd.Warp(lost, {5, 0, -2}));
    EXPECT_TRUE(crowd.IsOnMesh(lost));
    EXPECT_TRUE(crowd.SetDestination(lost, {5, 0, 2}));
    for (int i = 0; i < 10; ++i) crowd.Step(Step);
    const NavAgentState walking = crowd.State(lost);
    EXPECT_TRUE(walking.onMesh);
    // The state gathers what the single getters return. With no step in between, the values must
    // be identical and not just close.
    EXPECT_EQ(walking.position, crowd.Position(lost));
    EXPECT_EQ(walking.velocity, crowd.Velocity(lost));
    EXPECT_GT(Speed2D(walking.velocity), 0.5f);
    EXPECT_THROW(crowd.AddAgent({0, 0, 0}, NavAgentParams{.speed = -1}), ArgumentOutOfRangeError);
}

TEST(NavCrowdTest, MoveSlidesAlongEdgesAndWarpReplans) {
    NavMesh mesh(NavTest::WallWithGap());
    NavCrowd crowd(mesh);
    const NavAgentId agent = crowd.AddAgent({-2, 0, 0});
    ASSERT_TRUE(crowd.SetDestination(agent, {-8, 0, 0}));
    // The full move would end at x 1, behind the wall. The part into the wall is lost, while the
    // part along it, 1 in z, is kept.
    crowd.Move(agent, {3, 0, 1});
    const glm::vec3 p = crowd.Position(agent);
    EXPECT_NEAR(p.x, -0.4f, 0.16f) << "held at the wall's clearance";
    EXPECT_NEAR(p.z, 1, 0.05f) << "while sliding along it";
    // The distance follows the move without a step: from about (-0.4, 1) to (-8, 0) it is
    // sqrt(7.6² + 1²), or about 7.67.
    EXPECT_NEAR(crowd.RemainingDistance(agent), glm::distance(p, glm::vec3(-8, 0, 0)), 0.01);

    ASSERT_TRUE(crowd.Warp(agent, {5, 0, 0}));
    EXPECT_EQ(crowd.Velocity(agent), glm::vec3(0));
    // The warp crosses the wall, so the old path is of no use; the new one must be as long as a
    // path the mesh plans from there.
    EXPECT_NEAR(crowd.RemainingDistance(agent), mesh.FindPath({5, 0, 0}, {-8, 0, 0}).Length(), 0.01);
    EXPECT_LT(glm::distance(crowd.Destination(agent), glm::vec3(-8, 0, 0)), 1e-3f);
}

TEST(NavCrowdTest, LongStepIsClampedAndRunsRepeatExactly) {
    // Builds its own mesh and crowd on each call, so two runs share nothing and any difference
    // between them comes from the simulation. Six agents a metre apart head for one point, which
    // brings avoidance into play.
    const auto run = [](float step) {
        NavMesh mesh(NavTest::WallWithGap());
        NavCrowd crowd(mesh);
        std::vector<NavAgentId> agents;
        for (int i = 0; i < 6; ++i) {
            agents.push_back(crowd.AddAgent({-6, 0, -3 + static_cast<float>(i)}));
            crowd.SetDestination(agents.back(), {6, 0, 0});
        }
        crowd.Step(step);
        std::vector<glm::vec3> positions;
        for (const NavAgentId a : agents) positions.push_back(crowd.Position(a));
        return positions;
    };
    const auto longStep = run(10);
    // 10 s at 3.5 would be 35 metres. Clamped to 0.25 s the most is 0.875, so no agent may be past
    // x = -5.115.
    for (const glm::vec3 p : longStep)
        EXPECT_LT(p.x, -6 + 3.5f * 0.25f + 0.01f) << "no more than 0.25 s walked";
    // Compared bit for bit: the same input has to give the same positions, without any tolerance.
    EXPECT_EQ(run(0.3f), run(0.3f));
}

// A re-plan after the mesh changed maps its destination onto the mesh again where the change
// rebuilt the tiles round it: a destination in a doorway that a door then fills moves beside the
// door, and the agent still has a way there.
TEST(NavCrowdTest, DestinationInADoorwayADoorThenFillsMovesBesideTheDoor) {
    NavMesh mesh(NavTest::Doorway(false));
    NavCrowd crowd(mesh);
    const NavAgentId agent = crowd.AddAgent({-5, 0, 0});
    ASSERT_TRUE(crowd.SetDestination(agent, {0, 0, 0}));
    EXPECT_LT(std::abs(crowd.Destination(agent).x), 1e-3f);

    mesh.SetObstacleEnabled(NavTest::DoorId, true);
    crowd.Step(Step);
    // Either a complete or a partial path will do here; what must not happen is that the agent
    // loses its way because its destination is no longer on the mesh.
    EXPECT_NE(crowd.PathStatus(agent), NavPathStatus::Invalid);
    // The absolute value accepts either side of the door, as the destination was in its middle.
    EXPECT_GT(std::abs(crowd.Destination(agent).x), 0.2f);
}

}  // namespace
