#pragma once
// What a `NavMesh` holds behind its public face: Detour's mesh, the tile cache that rebuilds tiles
// under obstacles, a query object, and the obstacles by id.
#include <cstdint>
#include <map>
#include <vector>

#include <DetourTileCache.h>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/detail/DetourPtr.h"
#include "Engine/Navigation/detail/TileCacheSupport.h"
#include "Engine/Navigation/detail/TileRasterizer.h"

namespace Engine::Navigation {

struct MeshData {
    struct Obstacle {
        NavBox footprint;
        bool enabled = false;
        /// One tile-cache obstacle per tile the footprint covers: the tile cache carves an obstacle
        /// into at most eight tiles, so a large footprint is cut along tile edges.
        std::vector<dtObstacleRef> pieces;
    };

    NavBuildSettings settings;
    TileGrid grid;
    // The tile cache calls back into these three, so they are declared (and outlive it) before it.
    PlainLayerCodec codec;
    AreaFlagsProcess process;
    TileScratchAllocator scratch;
    NavMeshPtr mesh;
    TileCachePtr tileCache;
    NavMeshQueryPtr query;
    std::map<int, Obstacle> obstacles;
    std::uint64_t revision = 0;

    /// The search box for points near the mesh: `radius` across, an agent's height up and down.
    glm::vec3 Extents(float radius) const { return {radius, settings.agentHeight, radius}; }

    void Carve(Obstacle& obstacle);
    void Uncarve(Obstacle& obstacle);
    /// Rebuilds the tiles the queued obstacle changes touch: every one of them, or, with a tile
    /// budget, as many as this step's budget has left (the rest wait for `Step`).
    void Flush();
    /// A new step: the budget is renewed and the tiles still waiting are rebuilt within it.
    void Step();
    /// Throws `InvalidOperationError` for an id that names no obstacle.
    Obstacle& Find(int id);

    /// Tiles rebuilt per step at most; 0: every change rebuilds all its tiles at once.
    int tilesPerStep = 0;
    /// What this step's budget has left.
    int budgetLeft = 0;
    /// Changes queued or tiles left to rebuild.
    bool Pending() const { return _queued > 0 || _tilesLeft; }

private:
    void MakeRoomForRequest();
    /// Runs the tile cache until it is up to date or `most` tiles are rebuilt.
    void Rebuild(int most);
    /// Obstacle requests queued since the last rebuild, and at most how many tiles wait.
    int _queued = 0;
    int _pendingTiles = 0;
    bool _tilesLeft = false;
    bool _changed = false;
};

}  // namespace Engine::Navigation
