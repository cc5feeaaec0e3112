#include "Engine/Navigation/detail/MeshData.h"

#include <algorithm>
#include <cmath>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include "Engine/Core/Errors.h"

namespace Engine::Navigation {
namespace {

// One request touches up to eight tiles, and at most 64 tiles wait (the bound Detour's tile cache
// keeps to, which decides when a change rebuilds everything waiting at once).
constexpr int TilesPerRequest = DT_MAX_TOUCHED_TILES;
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
    // A tile is carved by the footprint as it is, without eroding: growing it by the agent's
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
            if (_pieces.size() >= static_cast<std::size_t>(settings.maxObstacles)) {
                Uncarve(obstacle);
                Flush();
                throw InvalidOperationError(fmt::format(
                    "the navigation mesh holds at most {} obstacle pieces (one per tile an obstacle covers)",
                    settings.maxObstacles));
            }
            _pieces[++_lastPiece].box = {pieceLo.x, pieceLo.y, pieceLo.z, pieceHi.x, pieceHi.y, pieceHi.z};
            _requests.push_back({_lastPiece, true});
            obstacle.pieces.push_back(_lastPiece);
        }
}

void MeshData::Uncarve(Obstacle& obstacle) {
    for (const unsigned piece : obstacle.pieces) {
        MakeRoomForRequest();
        _requests.push_back({piece, false});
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
        upToDate = Update();
    if (tilesPerStep > 0) budgetLeft = std::max(0, budgetLeft - updates);
    _queued = 0;
    _tilesLeft = !upToDate;
    _pendingTiles = upToDate ? 0 : std::max(0, _pendingTiles - updates);
    // Every rebuilt tile changes polygons that paths may run through.
    if (_changed) ++revision;
    _changed = _tilesLeft;
}

bool MeshData::Update() {
    if (_waiting.empty()) TakeRequests();
    if (!_waiting.empty()) {
        const dtCompressedTileRef ref = _waiting.front();
        _waiting.pop_front();
        RebuildTile(ref);
    }
    return _waiting.empty() && _requests.empty();
}

// Requests are taken in only once no tile waits, in the order they came: a piece added starts
// cutting its tiles, a piece removed stops at once, and either queues its tiles for a rebuild.
void MeshData::TakeRequests() {
    for (const Request& request : _requests) {
        const auto it = _pieces.find(request.piece);
        Piece& piece = it->second;
        if (request.add) {
            dtCompressedTileRef touched[DT_MAX_TOUCHED_TILES];
            int count = 0;
            tileCache->queryTiles(&piece.box[0], &piece.box[3], touched, &count, DT_MAX_TOUCHED_TILES);
            piece.touched.assign(touched, touched + count);
        }
        for (const dtCompressedTileRef ref : piece.touched)
            if (std::find(_waiting.begin(), _waiting.end(), ref) == _waiting.end()) _waiting.push_back(ref);
        if (!request.add) _pieces.erase(it);
    }
    _requests.clear();
}

void MeshData::RebuildTile(const dtCompressedTileRef ref) {
    std::vector<CarveBox> boxes;
    for (const auto& [id, piece] : _pieces)
        if (std::find(piece.touched.begin(), piece.touched.end(), ref) != piece.touched.end())
            boxes.push_back(piece.box);
    const std::vector<unsigned char>* data = builder.Build(*tileCache, ref, std::move(boxes));
    // A tile that fails to build stays as it was.
    if (!data) return;
    const dtTileCacheLayerHeader& header = *tileCache->getTileByRef(ref)->header;
    mesh->removeTile(mesh->getTileRefAt(header.tx, header.ty, header.tlayer), nullptr, nullptr);
    if (data->empty()) return;
    // The mesh owns and changes what it is given: it gets a copy of the built tile.
    const int size = static_cast<int>(data->size());
    auto* copy = static_cast<unsigned char*>(dtAlloc(data->size(), DT_ALLOC_PERM));
    if (!copy) return;
    std::copy(data->begin(), data->end(), copy);
    if (dtStatusFailed(mesh->addTile(copy, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(copy);
}

MeshData::Obstacle& MeshData::Find(int id) {
    const auto it = obstacles.find(id);
    if (it == obstacles.end())
        throw InvalidOperationError(fmt::format("there is no navigation obstacle {}", id));
    return it->second;
}

}  // namespace Engine::Navigation
