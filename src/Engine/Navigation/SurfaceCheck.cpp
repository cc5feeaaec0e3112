/*
 * Tests build settings and surface pieces one by one and throws a NavBuildError at the first that
 * fails, with the piece's index or id in the text. A surface is taken floors first, then walls,
 * then obstacles, so only the earliest fault is reported. IsCarvable puts the box tests as a
 * question instead, for boxes that may turn bad while the scene runs. Nothing is kept between
 * calls.
 */
#include "Engine/Navigation/SurfaceCheck.h"

#include <cmath>
#include <set>
#include <string>

#include <fmt/format.h>

#include "Engine/Navigation/NavBuildError.h"

namespace Engine::Navigation {
namespace {

constexpr float MaxAgentCells = 255;
// Far beyond any map, and well inside what the builder's integer cell and tile counts can hold.
constexpr float MaxCoordinate = 1e6f;

// NaN compares false and infinity is too large, so both count as out of bounds.
bool InBounds(float v) {
    return std::abs(v) <= MaxCoordinate;
}
bool InBounds(glm::vec3 v) {
    return InBounds(v.x) && InBounds(v.y) && InBounds(v.z);
}

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Never returns, so each check can rely on those above it having passed.
void Fail(const std::string& what, const std::string& why) {
    throw NavBuildError(what + ": " + why);
}

// IsCarvable makes the same tests without throwing: change both together.
void CheckBox(const NavBox& box, const std::string& what) {
    if (!Finite(box.centre) || !Finite(box.size)) Fail(what, "has a coordinate that is not a finite number");
    if (!InBounds(box.centre) || !InBounds(box.size))
        Fail(what, fmt::format("lies beyond {} units from the origin", MaxCoordinate));
    if (!(box.size.x > 0 && box.size.y > 0 && box.size.z > 0)) Fail(what, "size must be positive");
}

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void CheckFloor(const NavFloorPiece& floor, std::size_t index) {
    const std::string what = fmt::format("floor piece {}", index);
    const auto& p = floor.outline;
    if (p.size() < 3) Fail(what, "needs at least 3 corners");
    if (!std::isfinite(floor.height)) Fail(what, "height is not a finite number");
    for (const glm::vec2 c : p)
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            Fail(what, "has a corner that is not a finite number");
    for (const glm::vec2 c : p)
        if (!InBounds(c.x) || !InBounds(c.y) || !InBounds(floor.height))
            Fail(what, fmt::format("lies beyond {} units from the origin", MaxCoordinate));
    if (floor.area < 0 || floor.area >= NavAreaCount)
        Fail(what, fmt::format("area {} is outside 0..{}", floor.area, NavAreaCount - 1));
    // Either winding passes, but turns both ways do not; a corner on a straight edge turns by 0
    // and sets neither flag.
    bool left = false, right = false;
    float twiceArea = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // The indices wrap, so the corners at the end are tested too: with four corners, i = 3
        // takes 3, 0 and 1.
        const float turn = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        left |= turn > 0;
        right |= turn < 0;
        twiceArea += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    }
    if (left && right) Fail(what, "outline is not convex");
    // Corners all on one line set neither flag above and are caught here. The sum is negative for
    // one winding, hence the absolute value; a 4 by 2 rectangle gives 16 or -16.
    if (std::abs(twiceArea) < 1e-6f) Fail(what, "outline has no area");
}

}  // namespace

bool IsCarvable(const NavBox& box) {
    return Finite(box.centre) && Finite(box.size) && InBounds(box.centre) && InBounds(box.size) &&
           box.size.x > 0 && box.size.y > 0 && box.size.z > 0;
}

void CheckSettings(const NavBuildSettings& s) {
    const std::string what = "navigation build settings";
    // Written as a negated comparison so that NaN fails as well. Both cell sizes must pass before
    // the divisions below use them.
    if (!(s.cellSize > 0) || !std::isfinite(s.cellSize)) Fail(what, "cell size must be positive");
    if (!(s.cellHeight > 0) || !std::isfinite(s.cellHeight)) Fail(what, "cell height must be positive");
    if (!(s.agentRadius >= 0) || !std::isfinite(s.agentRadius))
        Fail(what, "agent radius must not be negative");
    if (!(s.agentHeight > 0) || !std::isfinite(s.agentHeight)) Fail(what, "agent height must be positive");
    if (!(s.agentClimb >= 0) || !std::isfinite(s.agentClimb)) Fail(what, "agent climb must not be negative");
    // The agent is measured in cells, and a tile layer keeps cell counts and heights in a byte: a
    // larger agent would overflow the counts the rasteriser derives from it.
    if (s.agentRadius / s.cellSize > MaxAgentCells)
        Fail(what, fmt::format("agent radius {} is more than {} cells of {}", s.agentRadius, MaxAgentCells,
                               s.cellSize));
    // Exactly 255 cells still passes: height 2 over cells of 0.2 is about 10, over cells of 0.005
    // about 400 and refused.
    if (s.agentHeight / s.cellHeight > MaxAgentCells || s.agentClimb / s.cellHeight > MaxAgentCells)
        Fail(what, fmt::format("agent height {} or climb {} is more than {} cells of {}", s.agentHeight,
                               s.agentClimb, MaxAgentCells, s.cellHeight));
    // A tile layer stores its width in a byte.
    if (s.tileSize < 16 || s.tileSize > 240)
        Fail(what, fmt::format("tile size {} is outside 16..240", s.tileSize));
    if (s.maxObstacles < 1 || s.maxObstacles > 60000)
        Fail(what, fmt::format("obstacle capacity {} is outside 1..60000", s.maxObstacles));
}

void CheckSurface(const NavSurface& surface) {
    if (surface.Floors().empty()) throw NavBuildError("the navigation surface has no floor pieces");
    for (std::size_t i = 0; i < surface.Floors().size(); ++i) CheckFloor(surface.Floors()[i], i);
    for (std::size_t i = 0; i < surface.Walls().size(); ++i)
        CheckBox(surface.Walls()[i], fmt::format("wall {}", i));
    std::set<int> ids;
    for (const NavObstacleFootprint& o : surface.Obstacles()) {
        CheckBox(o.box, fmt::format("obstacle {}", o.id));
        // The insert reports false for an id already in the set, so ids 3, 7, 3 throw at the third
        // obstacle, enabled or not.
        if (!ids.insert(o.id).second) throw NavBuildError(fmt::format("obstacle id {} is used twice", o.id));
    }
}

}  // namespace Engine::Navigation
