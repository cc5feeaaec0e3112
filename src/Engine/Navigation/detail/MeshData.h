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
    /// Rebuilds every tile the pending obstacle changes touch.
    void Flush();
    /// Throws `InvalidOperationError` for an id that names no obstacle.
    Obstacle& Find(int id);

private:
    void MakeRoomForRequest();
    /// Obstacle requests queued since the last flush; the tile cache drops tile updates beyond 64,
    /// and one request touches up to eight tiles.
    int _queued = 0;
    bool _changed = false;
};

}  // namespace Engine::Navigation
