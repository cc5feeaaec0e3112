#pragma once
// What a `NavMesh` holds behind its public face: Detour's mesh, the tile cache that stores each
// tile's layers, the obstacle pieces carved into them and the tiles waiting to be rebuilt, a query
// object, and the obstacles by id.
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include <DetourTileCache.h>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/detail/DetourPtr.h"
#include "Engine/Navigation/detail/TileBuilder.h"
#include "Engine/Navigation/detail/TileCacheSupport.h"
#include "Engine/Navigation/detail/TileRasterizer.h"

namespace Engine::Navigation {

struct MeshData {
    struct Obstacle {
        NavBox footprint;
        bool enabled = false;
        /// One piece per tile the footprint covers, cut along tile edges, by piece id.
        std::vector<unsigned> pieces;
    };

    NavBuildSettings settings;
    TileGrid grid;
    // The tile cache calls back into these three, so they are declared (and outlive it) before it.
    PlainLayerCodec codec;
    AreaFlagsProcess process;
    TileScratchAllocator scratch;
    TileBuilder builder{scratch, codec, process};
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
    /// A box carved into the tiles it touches (its own tile's layers) from the time its request is
    /// taken in until its removal is.
    struct Piece {
        CarveBox box{};
        std::vector<dtCompressedTileRef> touched;
    };
    struct Request {
        unsigned piece = 0;
        bool add = false;
    };

    void MakeRoomForRequest();
    /// Runs the rebuild until it is up to date or `most` tiles are rebuilt.
    void Rebuild(int most);
    /// Takes in the queued requests if no tile waits, then rebuilds the first tile waiting; true
    /// once no request and no tile waits.
    bool Update();
    void TakeRequests();
    void RebuildTile(dtCompressedTileRef ref);

    std::map<unsigned, Piece> _pieces;
    unsigned _lastPiece = 0;
    std::vector<Request> _requests;
    std::deque<dtCompressedTileRef> _waiting;
    /// Obstacle requests queued since the last rebuild, and at most how many tiles wait.
    int _queued = 0;
    int _pendingTiles = 0;
    bool _tilesLeft = false;
    bool _changed = false;
};

}  // namespace Engine::Navigation
