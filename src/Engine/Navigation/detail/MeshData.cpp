#include "Engine/Navigation/detail/MeshData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "Engine/Core/Errors.h"

namespace Engine::Navigation {
namespace {

// The tile cache drops tile updates beyond 64, and one request touches up to eight tiles.
constexpr int TilesPerRequest = 8;
constexpr int MaxPendingTiles = 64;
// Pieces stay this far inside their tile, so that each touches that tile only.
constexpr float InsideTile = 1e-3f;

}  // namespace

void MeshData::MakeRoomForRequest() {
    // The tile cache's queues could overflow: what waits is rebuilt now, whatever the budget.
    if (_pendingTiles + TilesPerRequest > MaxPendingTiles) Rebuild(tileCache->getTileCount() + 1);
    ++_queued;
    _pendingTiles += TilesPerRequest;
    _changed = true;
}

void MeshData::Carve(Obstacle& obstacle) {
    // The tile cache carves the footprint as it is, without eroding: growing it by the agent's
    // radius keeps agents' centres that far from it, as from walls.
    const glm::vec3 grow{settings.agentRadius, 0, settings.agentRadius};
    const glm::vec3 half = obstacle.footprint.size * 0.5f;
    const glm::vec3 lo = obstacle.footprint.centre - half - grow - glm::vec3{0, settings.agentClimb, 0};
    const glm::vec3 hi = obstacle.footprint.centre + half + grow;
    const auto tileOf = [&](float v, float o, int count) {
        return std::clamp(static_cast<int>(std::floor((v - o) / grid.tileWorld)), 0, count - 1);
    };
    for (int tz = tileOf(lo.z, grid.origin.z, grid.tilesZ); tz <= tileOf(hi.z, grid.origin.z, grid.tilesZ);
         ++tz)
        for (int tx = tileOf(lo.x, grid.origin.x, grid.tilesX);
             tx <= tileOf(hi.x, grid.origin.x, grid.tilesX); ++tx) {
            const glm::vec3 tileLo{grid.origin.x + static_cast<float>(tx) * grid.tileWorld + InsideTile, lo.y,
                                   grid.origin.z + static_cast<float>(tz) * grid.tileWorld + InsideTile};
            const glm::vec3 tileHi{tileLo.x + grid.tileWorld - 2 * InsideTile, hi.y,
                                   tileLo.z + grid.tileWorld - 2 * InsideTile};
            const glm::vec3 pieceLo = glm::max(lo, tileLo), pieceHi = glm::min(hi, tileHi);
            if (pieceLo.x >= pieceHi.x || pieceLo.z >= pieceHi.z) continue;
            MakeRoomForRequest();
            dtObstacleRef ref = 0;
            if (dtStatusFailed(tileCache->addBoxObstacle(&pieceLo.x, &pieceHi.x, &ref))) {
                Uncarve(obstacle);
                Flush();
                throw InvalidOperationError(fmt::format(
                    "the navigation mesh holds at most {} obstacle pieces (one per tile an obstacle covers)",
                    settings.maxObstacles));
            }
            obstacle.pieces.push_back(ref);
        }
}

void MeshData::Uncarve(Obstacle& obstacle) {
    for (const dtObstacleRef ref : obstacle.pieces) {
        MakeRoomForRequest();
        tileCache->removeObstacle(ref);
    }
    obstacle.pieces.clear();
}

void MeshData::Flush() {
    if (tilesPerStep <= 0) {
        Rebuild(tileCache->getTileCount() + 1);
        return;
    }
    Rebuild(budgetLeft);
}

void MeshData::Step() {
    budgetLeft = tilesPerStep;
    if (Pending()) Flush();
}

void MeshData::Rebuild(int most) {
    if (!Pending() || most <= 0) return;
    bool upToDate = false;
    // Each update takes in every queued request and rebuilds one tile; the count of tiles bounds
    // the loop should a rebuild fail.
    int updates = 0;
    for (; !upToDate && updates < most && updates <= tileCache->getTileCount(); ++updates)
        tileCache->update(0, mesh.get(), &upToDate);
    if (tilesPerStep > 0) budgetLeft = std::max(0, budgetLeft - updates);
    _queued = 0;
    _tilesLeft = !upToDate;
    _pendingTiles = upToDate ? 0 : std::max(0, _pendingTiles - updates);
    // Every rebuilt tile changes polygons that paths may run through.
    if (_changed) ++revision;
    _changed = _tilesLeft;
}

MeshData::Obstacle& MeshData::Find(int id) {
    const auto it = obstacles.find(id);
    if (it == obstacles.end())
        throw InvalidOperationError(fmt::format("there is no navigation obstacle {}", id));
    return it->second;
}

}  // namespace Engine::Navigation
