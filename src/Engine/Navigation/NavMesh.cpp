/*
 * Builds a tiled Detour mesh from a surface and keeps it in step with its obstacles. The
 * constructor checks the input, sizes the tile grid, fills a tile cache with compressed height
 * layers, builds polygons from them, and only then carves the surface's enabled obstacles. Later
 * obstacle changes mark their effect with Carve or Uncarve and finish with Flush, which brings the
 * polygons up to date as far as the tile budget allows. Queries share one Detour query object and
 * pass an area filter made from the caller's mask.
 */
#include "Engine/Navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavBuildError.h"
#include "Engine/Navigation/SurfaceCheck.h"
#include "Engine/Navigation/detail/LayerStore.h"
#include "Engine/Navigation/detail/MeshData.h"
#include "Engine/Navigation/detail/MeshQueries.h"

namespace Engine {
namespace {

using Navigation::MeshData;

// Detour's 32-bit polygon references share 22 bits between the tile and the polygon number.
constexpr int ReferenceBits = 22;
// At 14 tile bits, 8 of the 22 remain for polygons, so a tile can hold 256 of them. More tile bits
// would leave tiles too few polygon numbers.
constexpr int MaxTileBits = 14;
// Sizes one pool for the whole mesh and is no limit per tile: a tile may hold more layers where
// others hold fewer.
constexpr int LayersPerTile = 4;
constexpr int QueryNodes = 8192;
constexpr float SearchRadius = 2.0f;

// The fewest bits that number every layer slot: 10 tiles need 40 slots, which gives 6 bits, or 64
// slots. The count is 64 bits wide so that a huge grid does not overflow before the constructor
// can reject it.
int TileBits(std::int64_t tiles) {
    int bits = 0;
    while ((std::int64_t{1} << bits) < tiles * LayersPerTile) ++bits;
    return bits;
}

void InitMesh(MeshData& d, int tileBits) {
    dtNavMeshParams params{};
    std::copy_n(&d.grid.origin.x, 3, params.orig);
    params.tileWidth = params.tileHeight = d.grid.tileWorld;
    params.maxTiles = 1 << tileBits;
    // Whatever the tile number does not use goes to polygons: 6 tile bits leave 16, or 65536
    // polygons per tile.
    params.maxPolys = 1 << (ReferenceBits - tileBits);
    d.mesh.reset(dtAllocNavMesh());
    if (!d.mesh || dtStatusFailed(d.mesh->init(&params)))
        throw NavBuildError("the navigation mesh could not be set up");
}

void InitTileCache(MeshData& d, int tileBits) {
    dtTileCacheParams params{};
    std::copy_n(&d.grid.origin.x, 3, params.orig);
    params.cs = d.settings.cellSize;
    params.ch = d.settings.cellHeight;
    // Counted in cells here, while InitMesh gives the tile side in world units; both must describe
    // the same tiles from the same origin, or the built polygons would land in the wrong place.
    params.width = params.height = d.settings.tileSize;
    params.walkableHeight = d.settings.agentHeight;
    params.walkableRadius = d.settings.agentRadius;
    params.walkableClimb = d.settings.agentClimb;
    params.maxSimplificationError = 1.3f;
    params.maxTiles = 1 << tileBits;
    // Obstacles are kept and carved by MeshData: the tile cache only stores the layers.
    params.maxObstacles = 1;
    d.tileCache.reset(dtAllocTileCache());
    // The tile cache keeps pointers to scratch, codec and process, so these must live as long as
    // it does; MeshData holds them all.
    if (!d.tileCache || dtStatusFailed(d.tileCache->init(&params, &d.scratch, &d.codec, &d.process)))
        throw NavBuildError("the navigation tile cache could not be set up");
}

void AddLayers(MeshData& d, const Navigation::SurfaceLayers& layers) {
    for (const std::vector<unsigned char>& layer : layers) {
        // Each layer is copied into memory from Detour's allocator, because
        // DT_COMPRESSEDTILE_FREE_DATA makes the tile cache free it itself. The caller's layers
        // stay untouched.
        auto* data = static_cast<unsigned char*>(dtAlloc(layer.size(), DT_ALLOC_PERM));
        if (!data) throw NavBuildError("out of memory for the navigation tile layers");
        std::copy(layer.begin(), layer.end(), data);
        if (dtStatusFailed(d.tileCache->addTile(data, static_cast<int>(layer.size()),
                                                DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            // A failed addTile has not taken the buffer over, so it is freed here. The header for
            // the message is then read from the source layer, by memcpy because a byte vector
            // promises no alignment for the struct.
            dtFree(data);
            dtTileCacheLayerHeader header{};
            std::memcpy(&header, layer.data(), sizeof(header));
            throw NavBuildError(fmt::format(
                "navigation tile ({}, {}): more height layers than the mesh holds (too many floors "
                "above each other?)",
                header.tx, header.ty));
        }
    }
}

// All layers go into the cache before the first tile is built, since buildNavMeshTilesAt makes a
// tile's polygons from the layers stored there.
void BuildTiles(MeshData& d, const NavSurface& surface) {
    AddLayers(d, *Navigation::LayerStore::Of(surface, d.settings, d.grid, d.codec));
    for (int tz = 0; tz < d.grid.tilesZ; ++tz)
        for (int tx = 0; tx < d.grid.tilesX; ++tx)
            if (dtStatusFailed(d.tileCache->buildNavMeshTilesAt(tx, tz, d.mesh.get())))
                throw NavBuildError(fmt::format("navigation tile ({}, {}) could not be built", tx, tz));
}

bool HasPolygons(const dtNavMesh& mesh) {
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Unused tile slots have no header, so they are passed over.
        if (tile && tile->header && tile->header->polyCount > 0) return true;
    }
    return false;
}

}  // namespace

NavMesh::NavMesh(const NavSurface& surface, const NavBuildSettings& settings)
    : _data(std::make_unique<MeshData>()) {
    Navigation::CheckSettings(settings);
    Navigation::CheckSurface(surface);
    MeshData& d = *_data;
    d.settings = settings;
    d.grid = Navigation::TileGrid::Of(surface, settings);
    // Widened before multiplying, so that the product of the two grid sides cannot overflow an
    // int.
    const int tileBits = TileBits(std::int64_t{d.grid.tilesX} * d.grid.tilesZ);
    if (tileBits > MaxTileBits)
        throw NavBuildError(
            fmt::format("the navigation surface spans {} x {} tiles of {} units; at most {} tiles fit (use "
                        "larger cells or tiles)",
                        d.grid.tilesX, d.grid.tilesZ, d.grid.tileWorld, (1 << MaxTileBits) / LayersPerTile));
    InitMesh(d, tileBits);
    InitTileCache(d, tileBits);
    BuildTiles(d, surface);
    // Tested before the obstacles are carved: a surface that its obstacles close completely is
    // still accepted, as they may open later.
    if (!HasPolygons(*d.mesh))
        throw NavBuildError(fmt::format(
            "the navigation surface leaves no walkable area for an agent of radius {} (floors too small or "
            "covered by walls)",
            settings.agentRadius));
    d.query.reset(dtAllocNavMeshQuery());
    if (!d.query || dtStatusFailed(d.query->init(d.mesh.get(), QueryNodes)))
        throw NavBuildError("the navigation query could not be set up");
    // Disabled obstacles are recorded as well, so they can be switched on later by id. The single
    // Flush after the loop serves all the carving.
    for (const NavObstacleFootprint& o : surface.Obstacles()) {
        MeshData::Obstacle& obstacle = d.obstacles[o.id];
        obstacle.footprint = o.box;
        obstacle.enabled = o.enabled;
        if (o.enabled) d.Carve(obstacle);
    }
    d.Flush();
}

NavMesh::~NavMesh() = default;

const NavBuildSettings& NavMesh::Settings() const {
    return _data->settings;
}

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 point, int areaMask, float searchRadius) const {
    const auto found = Navigation::Nearest(*_data->query, point, _data->Extents(searchRadius),
                                           Navigation::AreaFilter(areaMask));
    if (found.ref == 0) return std::nullopt;
    return found.point;
}

std::optional<int> NavMesh::AreaAt(glm::vec3 point) const {
    // Half a cell, 0.075 at the default cell size, keeps the search close to the point, so a place
    // beside the mesh does not report the area of a nearby polygon. The agent's height allows for
    // a point above or below the floor.
    const float across = 0.5f * _data->settings.cellSize;
    const auto found =
        Navigation::Nearest(*_data->query, point, {across, _data->settings.agentHeight, across},
                            Navigation::AreaFilter(NavAllAreas));
    unsigned char area = 0;
    if (found.ref == 0 || dtStatusFailed(_data->mesh->getPolyArea(found.ref, &area))) return std::nullopt;
    return area;
}

NavPath NavMesh::FindPath(glm::vec3 from, glm::vec3 to, int areaMask) const {
    // One filter serves both the start and the plan, so the path does not begin in an area the
    // mask forbids.
    const dtQueryFilter filter = Navigation::AreaFilter(areaMask);
    const dtNavMeshQuery& query = *_data->query;
    const auto start = Navigation::Nearest(query, from, _data->Extents(SearchRadius), filter);
    const auto plan = Navigation::PlanPath(query, filter, start, to, _data->Extents(SearchRadius));
    return Navigation::StraightPath(query, start.point, plan.end, plan.polys.data(),
                                    static_cast<int>(plan.polys.size()), plan.status);
}

int NavMesh::AddObstacle(const NavBox& footprint, bool enabled) {
    if (!Navigation::IsCarvable(footprint))
        throw ArgumentOutOfRangeError("footprint",
                                      "an obstacle footprint needs a finite, positive size near the map");
    // One above the highest id in use: with 1 and 7 present the next is 8. If 7 is removed first
    // the next is 2, so the id of a removed obstacle can come back.
    const int id = _data->obstacles.empty() ? 1 : _data->obstacles.rbegin()->first + 1;
    MeshData::Obstacle& obstacle = _data->obstacles[id];
    obstacle.footprint = footprint;
    // SetObstacleEnabled returns early when the state is unchanged, so this relies on a new
    // Obstacle starting out disabled.
    if (enabled) SetObstacleEnabled(id, true);
    return id;
}

void NavMesh::SetObstacleEnabled(int id, bool enabled) {
    MeshData::Obstacle& obstacle = _data->Find(id);
    if (obstacle.enabled == enabled) return;
    obstacle.enabled = enabled;
    enabled ? _data->Carve(obstacle) : _data->Uncarve(obstacle);
    _data->Flush();
}

void NavMesh::MoveObstacle(int id, const NavBox& footprint) {
    if (!Navigation::IsCarvable(footprint))
        throw ArgumentOutOfRangeError("footprint",
                                      "an obstacle footprint needs a finite, positive size near the map");
    MeshData::Obstacle& obstacle = _data->Find(id);
    // Uncarve runs while the obstacle still holds its old box, and Carve once it has the new one.
    // Both come before the one Flush, so the move reaches the polygons as a single change.
    if (obstacle.enabled) _data->Uncarve(obstacle);
    obstacle.footprint = footprint;
    if (obstacle.enabled) _data->Carve(obstacle);
    _data->Flush();
}

void NavMesh::RemoveObstacle(int id) {
    MeshData::Obstacle& obstacle = _data->Find(id);
    // Must come before the erase, which ends the life of the obstacle this reference points to.
    if (obstacle.enabled) _data->Uncarve(obstacle);
    _data->obstacles.erase(id);
    _data->Flush();
}

bool NavMesh::HasObstacle(int id) const {
    return _data->obstacles.contains(id);
}

bool NavMesh::IsObstacleEnabled(int id) const {
    return _data->Find(id).enabled;
}

std::uint64_t NavMesh::Revision() const {
    return _data->revision;
}

void NavMesh::SetTilesPerStep(int tiles) {
    if (tiles < 0) throw ArgumentOutOfRangeError("tiles", "a tile budget cannot be negative");
    // Switched on, the budget starts full for the step at hand.
    if (_data->tilesPerStep == 0) _data->budgetLeft = tiles;
    // Going from one non-zero budget to another leaves budgetLeft as it is, so the new figure
    // counts from the next renewal.
    _data->tilesPerStep = tiles;
}

void NavMesh::Step() {
    _data->Step();
}

bool NavMesh::HasPendingTiles() const {
    return _data->Pending();
}

dtNavMesh& NavMesh::DetourMesh() const {
    return *_data->mesh;
}

}  // namespace Engine
