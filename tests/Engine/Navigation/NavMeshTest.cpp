/*
 * Builds small navigation surfaces in code and checks the mesh made of them through point lookups,
 * area lookups and path searches. The first group feeds broken input to the constructor and
 * matches the text of the error. Later tests enable, move, add and remove obstacles on a live
 * mesh, then compare its polygons with those of a mesh built from scratch in the same end state; a
 * helper flattens the Detour tiles into plain numbers for this. Tests that change a mesh work
 * through the ids under which its obstacles were added, and the last one also steps the mesh until
 * no tile is pending.
 */
#include "Engine/Navigation/NavMesh.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <DetourNavMesh.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavBuildError.h"
#include "Engine/Navigation/NavTestSurfaces.h"

using namespace Engine;

namespace {

// One broken input and the error text it must give. The name becomes part of the test's name, so
// it has to be unique and hold only characters GoogleTest accepts there, with no spaces or dashes.
struct BrokenSurface {
    const char* name;
    // Gets the settings as well as the surface, since some cases keep a sound floor and break only
    // a setting. Both arrive default-constructed, so a case states just what differs from the
    // defaults.
    std::function<void(NavSurface&, NavBuildSettings&)> make;
    const char* message;
};

class NavMeshBuildErrorTest : public testing::TestWithParam<BrokenSurface> {};

// Only NavBuildError is caught, so a different exception leaves the body and fails the case as
// well. A constructor that returns normally runs into FAIL.
TEST_P(NavMeshBuildErrorTest, FailsWithAMessageNamingThePiece) {
    NavSurface surface;
    NavBuildSettings settings;
    GetParam().make(surface, settings);
    try {
        NavMesh mesh(surface, settings);
        FAIL() << "built a mesh from a broken surface";
    } catch (const NavBuildError& e) {
        // A substring is enough, so a case may give just the start of a long message. The full
        // text is printed on a mismatch.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, NavMeshBuildErrorTest,
    testing::Values(BrokenSurface{"Empty", [](NavSurface&, NavBuildSettings&) {},
                                  "the navigation surface has no floor pieces"},
                    BrokenSurface{"AreaTooHigh",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      // 16 is the first value past the allowed 0..15, which pins
                                      // the upper bound.
                                      s.AddFloor({}, {4, 4}, 16);
                                  },
                                  "floor piece 0: area 16 is outside 0..15"},
                    BrokenSurface{"AreaNegative",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      // The sound piece takes index 0, so the message must count
                                      // pieces from zero and name the second one as 1.
                                      s.AddFloor({}, {4, 4});
                                      s.AddFloor({}, {4, 4}, -1);
                                  },
                                  "floor piece 1: area -1"},
                    BrokenSurface{"TwoCorners",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      s.AddFloorPolygon({{0, 0}, {1, 1}}, 0);
                                  },
                                  "floor piece 0: needs at least 3 corners"},
                    BrokenSurface{"NotConvex",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      // The corner (2, 1) dents the outline. The cross product of
                                      // the edges meeting there is (-2)(3) - (-3)(-2) = -12, while
                                      // at the other four corners it is positive, so the outline
                                      // turns both ways.
                                      s.AddFloorPolygon({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 0);
                                  },
                                  "floor piece 0: outline is not convex"},
                    BrokenSurface{"Flat",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      // Three corners pass the count check, but they lie on one
                                      // line: the edges (1, 1) and (1, 1) have a cross product of
                                      // 0.
                                      s.AddFloorPolygon({{0, 0}, {1, 1}, {2, 2}}, 0);
                                  },
                                  "floor piece 0: outline has no area"},
                    BrokenSurface{"NotANumber",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      s.AddFloor({NAN, 0, 0}, {4, 4});
                                  },
                                  "floor piece 0: has a corner that is not a finite number"},
                    BrokenSurface{"FloorNearTheLargestFloat",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      // 3e38 is still below the largest float, about 3.4e38, so it
                                      // counts as finite and has to be caught by the distance
                                      // limit instead.
                                      s.AddFloor({3e38f, 0, 0}, {4, 4});
                                  },
                                  "floor piece 0: lies beyond"},
                    BrokenSurface{"WallFarAway",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      s.AddFloor({}, {4, 4});
                                      // The centre is close to the origin; it is the height that
                                      // reaches too far. Half of 2e6 above y = 1 puts the top at
                                      // 1,000,001, so the limit must look at the box's extent and
                                      // not at its centre.
                                      s.AddWall({{0, 1, 0}, {1, 2e6f, 1}});
                                  },
                                  "wall 0: lies beyond"},
                    BrokenSurface{"CellsTooFineForTheFloor",
                                  [](NavSurface& s, NavBuildSettings& b) {
                                      // 2e5 units in cells of 1e-20 are 2e25 cells along a side,
                                      // more than a 64-bit integer holds, so the tile count has to
                                      // be judged before it is turned into one.
                                      s.AddFloor({}, {2e5f, 2e5f});
                                      b.cellSize = 1e-20f;
                                      // With the default radius of 0.3 the agent would be 3e19
                                      // cells wide and could fail the limit of 255 cells; a radius
                                      // of 0 leaves the tile count as the only thing wrong.
                                      b.agentRadius = 0;
                                  },
                                  "tiles"},
                    BrokenSurface{"WallWithoutSize",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      s.AddFloor({}, {4, 4});
                                      // A zero in one axis is enough: this wall has width and
                                      // depth but no height.
                                      s.AddWall({{0, 1, 0}, {1, 0, 1}});
                                  },
                                  "wall 0: size must be positive"},
                    BrokenSurface{"ObstacleIdTwice",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      s.AddFloor({}, {4, 4});
                                      s.AddObstacle(3, {{0, 1, 0}, {1, 1, 1}});
                                      // The boxes differ on purpose: the id alone makes the clash.
                                      s.AddObstacle(3, {{1, 1, 0}, {1, 1, 1}});
                                  },
                                  "obstacle id 3 is used twice"},
                    BrokenSurface{"CoveredByAWall",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      s.AddFloor({}, {4, 4});
                                      // The wall reaches 2.5 from the centre on each side and the
                                      // floor only 2, so nothing is left uncovered.
                                      s.AddWall({{0, 1, 0}, {5, 2, 5}});
                                  },
                                  "leaves no walkable area for an agent of radius 0.3"},
                    BrokenSurface{"NarrowerThanAnAgent",
                                  [](NavSurface& s, NavBuildSettings&) {
                                      // The radius of 0.3 is taken off both long sides, which
                                      // needs 0.6 of width, and the floor has 0.5.
                                      s.AddFloor({}, {10, 0.5f});
                                  },
                                  "leaves no walkable area"},
                    BrokenSurface{"TileTooLarge",
                                  [](NavSurface& s, NavBuildSettings& settings) {
                                      s.AddFloor({}, {4, 4});
                                      // The tile size counts cells, not world units: 300 is past
                                      // the upper bound of 240.
                                      settings.tileSize = 300;
                                  },
                                  "tile size 300 is outside 16..240"},
                    // Counted in cells, these overflowed the rasteriser's integers and crashed it.
                    BrokenSurface{"AgentWiderThanALayer",
                                  [](NavSurface& s, NavBuildSettings& settings) {
                                      s.AddFloor({}, {4, 4});
                                      // 1.8e19 / 0.15 is 1.2e20 cells, against a limit of 255.
                                      settings.agentRadius = 1.8e19f;
                                  },
                                  "agent radius 1.8e+19 is more than 255 cells of 0.15"},
                    BrokenSurface{"AgentTallerThanALayer",
                                  [](NavSurface& s, NavBuildSettings& settings) {
                                      s.AddFloor({}, {4, 4});
                                      // The agent keeps its default size and the cells shrink:
                                      // height 2 becomes 2000 cells and climb 0.4 becomes 400,
                                      // both over 255.
                                      settings.cellHeight = 0.001f;
                                  },
                                  "agent height 2 or climb 0.4 is more than 255 cells of 0.001"}),
    [](const testing::TestParamInfo<BrokenSurface>& info) { return info.param.name; });

TEST(NavMeshTest, PointsMapOntoTheFloorTheyAreOver) {
    // A gallery 3 up, half over the ground floor.
    NavSurface surface;
    // Floors are given by centre and size, so the ground spans x -5..5 and the gallery x -2..8.
    // The areas 1 and 4 tell the two apart in the lookups below.
    surface.AddFloor({0, 0, 0}, {10, 10}, 1);
    surface.AddFloor({3, 3, 0}, {10, 10}, 4);
    const NavMesh mesh(surface);

    // Both floors lie over x = 1, z = 2, so height decides: the point is 0.8 above the ground and
    // 2.2 below the gallery.
    const auto ground = mesh.NearestPoint({1, 0.8f, 2});
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->x, 1, 1e-3);
    EXPECT_NEAR(ground->y, 0, 0.02);
    EXPECT_NEAR(ground->z, 2, 1e-3);
    const auto raised = mesh.NearestPoint({1, 3.5f, 2});
    ASSERT_TRUE(raised);
    EXPECT_NEAR(raised->y, 3, 0.02);
    EXPECT_EQ(mesh.AreaAt({1, 0, 2}), 1);
    EXPECT_EQ(mesh.AreaAt({1, 3, 2}), 4);

    // Under the gallery the ground is walked at its own height, and the gallery cannot be reached.
    const NavPath under = mesh.FindPath({-4, 0, 0}, {4, 0, 0});
    EXPECT_EQ(under.status, NavPathStatus::Complete);
    EXPECT_NEAR(under.Length(), 8, 1e-3);
    for (const glm::vec3 corner : under.corners) EXPECT_NEAR(corner.y, 0, 0.02);
    // x = 7 is past the ground's edge at 5, so the goal lies on the gallery alone and the path can
    // only end short of it.
    EXPECT_EQ(mesh.FindPath({-4, 0, 0}, {7, 3, 0}).status, NavPathStatus::Partial);

    // Off the floor, beyond the search radius, or with a mask that walks neither floor: nothing.
    EXPECT_FALSE(mesh.NearestPoint({0, 0, 40}));
    // Bit n of the mask admits area n. This one admits area 0, and the floors here have areas 1
    // and 4.
    EXPECT_FALSE(mesh.NearestPoint({1, 0, 2}, 1 << 0));
    EXPECT_FALSE(mesh.AreaAt({0, 0, 40}));
    // Near the edge, the nearest point keeps an agent's radius inside the floor.
    const auto edge = mesh.NearestPoint({-5.5f, 0, 0});
    ASSERT_TRUE(edge);
    // The ground ends at x = -5 and the radius of 0.3 moves the walkable edge in to -4.7. The
    // tolerance is a little over one cell of 0.15, as the edge follows the cells.
    EXPECT_NEAR(edge->x, -4.7, 0.16);
}

TEST(NavMeshTest, PathGoesRoundAWall) {
    const NavMesh mesh(NavTest::WallWithGap());
    const NavPath path = mesh.FindPath({-5, 0, 0}, {5, 0, 0});

    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // A straight path has two corners, its start and its end; a third proves at least one turn.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -5, 1e-3);
    EXPECT_NEAR(path.corners.back().x, 5, 1e-3);
    // Round the wall's end at z = 3, keeping the radius clear of it: two legs of about
    // sqrt(5^2 + 3.4^2) each.
    EXPECT_NEAR(path.Length(), 2 * std::hypot(5.0f, 3.4f), 0.3);
    for (const glm::vec3 corner : path.corners) {
        if (std::abs(corner.x) < 0.5f) {
            // The wall's end at 3 plus the radius of 0.3 gives 3.3, less a margin of 0.1 for the
            // rounding to cells.
            EXPECT_GT(corner.z, 3.2f);
        }
    }
}

TEST(NavMeshTest, AreaMaskChoosesTheWayAndReachesTheNearestPointItMay) {
    const NavMesh mesh(NavTest::Shortcut());
    const int groundOnly = 1 << 0;
    EXPECT_EQ(mesh.AreaAt({0, 0, 0}), NavTest::ShortcutArea)
        << "the later floor piece paints over the earlier";

    const NavPath through = mesh.FindPath({-5, 0, 0}, {5, 0, 0});
    EXPECT_EQ(through.status, NavPathStatus::Complete);
    EXPECT_NEAR(through.Length(), 10, 0.01);

    const NavPath round = mesh.FindPath({-5, 0, 0}, {5, 0, 0}, groundOnly);
    EXPECT_EQ(round.status, NavPathStatus::Complete);
    EXPECT_GT(round.Length(), 12);
    // The corners could all lie clear of the shortcut while a leg between them cuts across it, so
    // points along each leg are tested too, a twentieth of its length apart.
    for (std::size_t i = 1; i < round.corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f) {
            const glm::vec3 p = round.corners[i - 1] + t * (round.corners[i] - round.corners[i - 1]);
            EXPECT_NE(mesh.AreaAt(p), NavTest::ShortcutArea) << p.x << ", " << p.z;
        }

    // The middle of the shortcut cannot be reached on the ground alone: the path stops at its
    // edge, about a unit short.
    const NavPath partial = mesh.FindPath({-5, 0, 0}, {0, 0, 0}, groundOnly);
    ASSERT_EQ(partial.status, NavPathStatus::Partial);
    // The goal is the origin, so the length of the last corner is its distance from the goal.
    EXPECT_LT(glm::length(partial.corners.back()), 1 + mesh.Settings().cellSize)
        << "the area edge, to a cell";
    EXPECT_EQ(mesh.AreaAt(partial.corners.back()), 0);
}

TEST(NavMeshTest, ObstacleClosesAndOpensADoorway) {
    NavMesh mesh(NavTest::Doorway(false));
    // Searches again at each call, so it reports the mesh as it is after the latest change.
    const auto status = [&] { return mesh.FindPath({-5, 0, 0}, {5, 0, 0}).status; };
    EXPECT_EQ(status(), NavPathStatus::Complete) << "a doorway 1 unit wide lets an agent through";
    EXPECT_NEAR(mesh.FindPath({-5, 0, 0}, {5, 0, 0}).Length(), 10, 0.01);

    const auto revision = mesh.Revision();
    mesh.SetObstacleEnabled(NavTest::DoorId, true);
    EXPECT_GT(mesh.Revision(), revision);
    EXPECT_TRUE(mesh.IsObstacleEnabled(NavTest::DoorId));
    const NavPath closed = mesh.FindPath({-5, 0, 0}, {5, 0, 0});
    EXPECT_EQ(closed.status, NavPathStatus::Partial);
    // The path must end on the near side, more than an agent's radius before the doorway at x = 0.
    EXPECT_LT(closed.corners.back().x, -0.3f);

    mesh.SetObstacleEnabled(NavTest::DoorId, false);
    EXPECT_EQ(status(), NavPathStatus::Complete);

    // Moved into the doorway, a new obstacle closes it; removed, it opens it again.
    const int id = mesh.AddObstacle({{0, 1, 3}, {0.2f, 2, 1}});
    EXPECT_NE(id, NavTest::DoorId);
    mesh.MoveObstacle(id, {{0, 1, 0}, {0.2f, 2, 1}});
    EXPECT_EQ(status(), NavPathStatus::Partial);
    mesh.RemoveObstacle(id);
    EXPECT_FALSE(mesh.HasObstacle(id));
    EXPECT_EQ(status(), NavPathStatus::Complete);
    // A removed id is unknown to the mesh from then on, and switching it is an error rather than a
    // silent no-op.
    EXPECT_THROW(mesh.SetObstacleEnabled(id, true), InvalidOperationError);
}

TEST(NavMeshTest, ObstacleOverManyTilesIsCarvedWhole) {
    // The tile cache carves an obstacle into at most eight tiles; this one covers seventeen.
    NavSurface surface;
    surface.AddFloor({0, 0, 0}, {40, 10});
    NavBuildSettings settings;
    // 16 cells of 0.15 make a tile of 2.4 units, and 40 / 2.4 is 16.7, hence seventeen tiles along
    // the floor.
    settings.tileSize = 16;
    NavMesh mesh(surface, settings);
    mesh.AddObstacle({{0, 1, 0}, {41, 2, 1}});

    // Crossing is tried near both ends of the obstacle, as a carve that stopped after some of the
    // tiles would leave one end open. The last search stays on one side and shows that the floor
    // itself is still connected.
    EXPECT_EQ(mesh.FindPath({15, 0, -3}, {15, 0, 3}).status, NavPathStatus::Partial);
    EXPECT_EQ(mesh.FindPath({-15, 0, -3}, {-15, 0, 3}).status, NavPathStatus::Partial);
    EXPECT_EQ(mesh.FindPath({-15, 0, -3}, {15, 0, -3}).status, NavPathStatus::Complete);
}

// Every tile's polygons by tile position: its vertices, then each polygon's corners, neighbours,
// area and flags.
std::map<std::array<int, 3>, std::vector<float>> Polygons(const NavMesh& mesh) {
    const dtNavMesh& detour = mesh.DetourMesh();
    std::map<std::array<int, 3>, std::vector<float>> tiles;
    for (int i = 0; i < detour.getMaxTiles(); ++i) {
        const dtMeshTile* tile = detour.getTile(i);
        // getMaxTiles is the capacity, and a free slot has no header.
        if (!tile || !tile->header) continue;
        // The layer belongs in the key because floors above one another share x and y.
        std::vector<float>& out = tiles[{tile->header->x, tile->header->y, tile->header->layer}];
        out.assign(tile->verts, tile->verts + 3 * tile->header->vertCount);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // The corner and neighbour arrays have a fixed size; only the first vertCount entries
            // belong to the polygon.
            out.insert(out.end(), poly.verts, poly.verts + poly.vertCount);
            out.insert(out.end(), poly.neis, poly.neis + poly.vertCount);
            out.push_back(poly.getArea());
            out.push_back(poly.flags);
        }
    }
    return tiles;
}

// Two doors side by side, on one tile.
NavSurface TwoDoors(bool first, bool second) {
    NavSurface s;
    s.AddFloor({0, 0, 0}, {20, 10});
    // Both doors are always added and the flag only says whether they carve, so a test can switch
    // either id whatever state it started in.
    s.AddObstacle(1, {{2, 1, 0}, {0.2f, 2, 1}}, first);
    s.AddObstacle(2, {{2.8f, 1, 0}, {0.2f, 2, 1}}, second);
    return s;
}

struct Switches {
    const char* name;
    // Obstacle id and new state, applied in order to a mesh where both doors start disabled. The
    // end state below is written by hand and must agree: shut, open, shut on door 1 ends as true,
    // false.
    std::vector<std::pair<int, bool>> switches;
    bool first, second;  // as they end
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Switches& s, std::ostream* os) {
    *os << s.name;
}

class NavMeshSwitchTest : public testing::TestWithParam<Switches> {};

// A tile rebuilt under the obstacles over it is the tile a fresh build makes, however often the same
// obstacles came and went before, and whichever other obstacle shares the tile.
TEST_P(NavMeshSwitchTest, LeavesTheMeshAsAFreshBuildWould) {
    NavMesh mesh(TwoDoors(false, false));
    // No Step follows, so the comparison relies on each switch having rebuilt its tiles by the
    // time it returns, as happens when no tile budget is set.
    for (const auto& [id, enabled] : GetParam().switches) mesh.SetObstacleEnabled(id, enabled);
    const NavMesh fresh(TwoDoors(GetParam().first, GetParam().second));
    EXPECT_EQ(Polygons(mesh), Polygons(fresh));
}

INSTANTIATE_TEST_SUITE_P(
    Doors, NavMeshSwitchTest,
    testing::Values(Switches{"ShutOpenShut", {{1, true}, {1, false}, {1, true}}, true, false},
                    Switches{"ShutOpen", {{1, true}, {1, false}}, false, false},
                    Switches{"OneOpensTheOtherShuts", {{1, true}, {1, false}, {2, true}}, false, true},
                    Switches{"BothThenOneOpens", {{1, true}, {2, true}, {2, false}}, true, false},
                    Switches{"BothAgain", {{1, true}, {2, true}, {1, false}, {1, true}}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A door slid in steps smaller and larger than a cell, back and forth: a box that covers the cells
// an earlier one covered gets that tile again, another is built; either way the mesh is what a fresh
// build with the door there makes.
TEST(NavMeshTest, ADoorSlidToAndFroLeavesTheMeshAsAFreshBuildWouldAtEveryStop) {
    const auto door = [](float x) { return NavBox{{x, 1, 0}, {0.6f, 2, 1}}; };
    const auto withDoorAt = [&door](float x) {
        NavSurface s;
        s.AddFloor({0, 0, 0}, {20, 10});
        s.AddObstacle(1, door(x));
        return s;
    };
    NavMesh mesh(withDoorAt(1.0f));
    // From 1.0 to 1.01 is a fifteenth of a cell, while 1.03 to 2.5 is nearly ten cells. The list
    // returns close to earlier stops, and once to the starting place exactly, after the door has
    // been elsewhere.
    for (const float x : {1.01f, 1.02f, 1.4f, 1.03f, 2.5f, 2.51f, 1.005f, 2.52f, 1.0f, 3.7f}) {
        mesh.MoveObstacle(1, door(x));
        EXPECT_EQ(Polygons(mesh), Polygons(NavMesh(withDoorAt(x)))) << "door at " << x;
    }
}

struct SurfacePair {
    const char* name;
    NavSurface first, second;
    // Applies to the second surface only; the first is built with the defaults.
    NavBuildSettings secondSettings;
};

void PrintTo(const SurfacePair& p, std::ostream* os) {
    *os << p.name;
}

NavSurface FloorOnly(int area = 0, float height = 0) {
    NavSurface s;
    s.AddFloor({0, height, 0}, {20, 10}, area);
    return s;
}

class NavMeshRebuildTest : public testing::TestWithParam<SurfacePair> {};

// A surface built again just after another is built from its own floors, walls and settings, not
// from what was made for the other one.
TEST_P(NavMeshRebuildTest, BuildsEachSurfaceAsItIs) {
    const SurfacePair& p = GetParam();
    // Built before the first surface, so the expected polygons are recorded before that one can
    // have any effect.
    const NavMesh alone(p.second, p.secondSettings);
    const auto expected = Polygons(alone);
    { const NavMesh first(p.first); }
    // The first mesh is already destroyed here by the braces around it, so whatever could leak
    // into this build would have to outlive the mesh that made it.
    const NavMesh again(p.second, p.secondSettings);
    EXPECT_EQ(Polygons(again), expected);
    EXPECT_NE(Polygons(NavMesh(p.first)), expected) << "the pair must differ for the test to mean anything";
}

// Each pair differs in one respect, so a failing case names what was wrongly carried over. The
// last has identical floors and differs only in the agent's radius, 0.6 against the default 0.3.
INSTANTIATE_TEST_SUITE_P(Surfaces, NavMeshRebuildTest,
                         testing::Values(SurfacePair{"AWallLess", NavTest::WallWithGap(), FloorOnly(), {}},
                                         SurfacePair{"AnotherArea", FloorOnly(), FloorOnly(3), {}},
                                         SurfacePair{"AnotherHeight", FloorOnly(), FloorOnly(0, 0.5f), {}},
                                         SurfacePair{"AnotherAgent", FloorOnly(), FloorOnly(),
                                                     NavBuildSettings{.agentRadius = 0.6f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a budget of one tile a step, a switch rebuilds one tile at once and the rest in the steps
// after; the mesh ends as carved as without a budget.
TEST(NavMeshTest, ATileBudgetSpreadsAnObstacleOverSteps) {
    NavSurface surface;
    surface.AddFloor({0, 0, 0}, {40, 10});
    NavBuildSettings settings;
    settings.tileSize = 16;  // 2.4 units
    NavMesh mesh(surface, settings);
    mesh.SetTilesPerStep(1);
    const auto revision = mesh.Revision();
    // Over four tiles along x and two along z.
    mesh.AddObstacle({{0, 1, 0}, {6, 2, 1}});
    // Four by two tiles make eight changes: one inside AddObstacle and seven left for Step, which
    // gives the counts checked below.
    EXPECT_EQ(mesh.Revision(), revision + 1) << "the first tile is rebuilt at once";
    ASSERT_TRUE(mesh.HasPendingTiles());

    int steps = 0;
    // The limit of 100 ends the loop if the pending tiles never run out, so the test fails on the
    // count instead of hanging.
    for (; mesh.HasPendingTiles() && steps < 100; ++steps) mesh.Step();
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(mesh.Revision(), revision + 8) << "one change a step";
    // Points along the box and on both sides of its middle line, so that a tile left uncarved
    // shows up as floor.
    for (const float x : {-2.5f, -1.0f, 1.0f, 2.5f})
        for (const float z : {-0.3f, 0.3f}) EXPECT_FALSE(mesh.AreaAt({x, 0, z})) << x << ", " << z;
    // The box ends at x = 3, and with the radius at 3.3, so the floor at 4.5 must have survived
    // the rebuilds.
    EXPECT_TRUE(mesh.AreaAt({4.5f, 0, 0}));
    EXPECT_THROW(mesh.SetTilesPerStep(-1), ArgumentOutOfRangeError);
}

}  // namespace
