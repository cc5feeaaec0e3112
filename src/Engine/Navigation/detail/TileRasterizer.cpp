/*
 * Turns the floors and walls of a surface into the serialized height layers a Detour tile cache
 * stores, one square tile at a time. `TileGrid::Of` fixes the corner and the tile counts; the
 * `TileRasterizer` constructor then flattens each floor piece into triangles once, so every tile
 * only picks out what overlaps it. `AddTileLayers` runs the steps in a fixed order: rasterise,
 * filter, compact, cut walls, erode, repaint areas, split into layers, serialize. Calls share
 * `_context` and `_sheet`, so one rasterizer works on one tile at a time.
 */
#include "Engine/Navigation/detail/TileRasterizer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include "Engine/Navigation/NavBuildError.h"
#include "Engine/Navigation/detail/TileCacheSupport.h"

namespace Engine::Navigation {
namespace {

// Cells kept below the lowest floor. A flat floor rasterises to the top of its cell, so the grid
// is offset by half a cell and the layers are lowered by the same half cell (see AddTileLayers):
// a floor at y = 0 then reads y = 0 on the mesh.
constexpr float CellsBelowFloor = 3.5f;

// One deleter serves three Recast types: overload resolution on the pointer picks the matching
// free function.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

// Bounds that merely touch count as overlapping, so a floor ending exactly on a tile's edge is
// still handed to Recast. The y of each vector is world z.
bool Overlaps(glm::vec2 amin, glm::vec2 amax, glm::vec2 bmin, glm::vec2 bmax) {
    return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y;
}

// Callers join allocation and use with `&&` in `ok`, so a failed allocation ends here as an
// exception before its null pointer is dereferenced.
void Check(bool ok, int tx, int tz, const char* step) {
    if (!ok) throw NavBuildError(fmt::format("navigation tile ({}, {}): {} failed", tx, tz, step));
}

}  // namespace

TileGrid TileGrid::Of(const NavSurface& surface, const NavBuildSettings& settings) {
    glm::vec2 lo{INFINITY}, hi{-INFINITY};
    float low = INFINITY, high = -INFINITY;
    for (const NavFloorPiece& f : surface.Floors()) {
        for (const glm::vec2 c : f.outline) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        low = std::min(low, f.height);
        high = std::max(high, f.height);
    }
    TileGrid grid;
    grid.tileWorld = static_cast<float>(settings.tileSize) * settings.cellSize;
    // With cells 0.2 high and the lowest floor at y = 0, the base is -0.7. The floor lies 3.5
    // cells up, rasterises to the top of that cell (4 cells, y = 0.1), and the half cell taken off
    // in `AddLayer` brings it back to 0.
    grid.origin = {lo.x, low - CellsBelowFloor * settings.cellHeight, lo.y};
    // Clamped so that the count, and the product of both, stay integers: a count this large is
    // refused by the mesh builder with a message instead of overflowing.
    const auto tiles = [&](float extent) {
        // A partly covered tile counts whole, and a zero extent still gives one: 30 units over
        // tiles of 12 is 2.5, so 3 tiles. At the upper limit the product is 2^30, which fits an
        // int.
        return static_cast<int>(
            std::clamp(std::ceil(static_cast<double>(extent) / grid.tileWorld), 1.0, 32768.0));
    };
    grid.tilesX = tiles(hi.x - lo.x);
    grid.tilesZ = tiles(hi.y - lo.y);
    grid.top = high + 2 * settings.agentHeight + 1;
    return grid;
}

TileRasterizer::TileRasterizer(const NavSurface& surface, const NavBuildSettings& settings,
                               const TileGrid& grid)
    : _settings(settings), _grid(grid) {
    for (const NavFloorPiece& piece : surface.Floors()) {
        Floor f;
        f.height = piece.height;
        f.area = RasterArea(piece.area);
        f.min = f.max = piece.outline.front();
        for (const glm::vec2 c : piece.outline) {
            f.outline.insert(f.outline.end(), {c.x, piece.height, c.y});
            f.min = glm::min(f.min, c);
            f.max = glm::max(f.max, c);
        }
        // Splits the outline into a fan around its first corner, which is right only for convex
        // outlines. Four corners give (0, 1, 2) and (0, 2, 3); the second range copies corners i
        // and i + 1 together, and each triangle gets its own area entry.
        for (std::size_t i = 1; i + 1 < piece.outline.size(); ++i) {
            f.triangles.insert(f.triangles.end(), f.outline.begin(), f.outline.begin() + 3);
            f.triangles.insert(f.triangles.end(), f.outline.begin() + 3 * i, f.outline.begin() + 3 * (i + 2));
            f.areas.push_back(f.area);
        }
        // Where spans merge within the climb, Recast keeps the larger area number, whichever piece
        // came last. Noting overlaps with earlier pieces at a similar height lets
        // `MarkWallsAndAreas` repaint them, so the later piece wins.
        for (const Floor& earlier : _floors)
            f.paintsOver |= Overlaps(f.min, f.max, earlier.min, earlier.max) &&
                            std::abs(earlier.height - f.height) <= settings.agentClimb;
        _floors.push_back(std::move(f));
    }
    for (const NavBox& box : surface.Walls()) {
        // A wall standing on a floor must cut it even where the floor's cells sit a climb higher.
        const glm::vec3 half = box.size * 0.5f;
        _walls.push_back({box.centre - half - glm::vec3{0, settings.agentClimb, 0}, box.centre + half});
    }
}

rcConfig TileRasterizer::TileConfig(int tx, int tz) const {
    rcConfig cfg{};
    cfg.cs = _settings.cellSize;
    cfg.ch = _settings.cellHeight;
    cfg.walkableSlopeAngle = 45;
    // Height and radius round up and climb rounds down, so the agent is never taken for smaller or
    // nimbler than it is: with cells 0.25 high, a height of 1.8 becomes 8 cells and a climb of 0.4
    // becomes 1. The 1e-4 stops float noise from adding or losing a cell on exact multiples.
    cfg.walkableHeight = static_cast<int>(std::ceil(_settings.agentHeight / cfg.ch - 1e-4f));
    cfg.walkableClimb = static_cast<int>(std::floor(_settings.agentClimb / cfg.ch + 1e-4f));
    cfg.walkableRadius = static_cast<int>(std::ceil(_settings.agentRadius / cfg.cs - 1e-4f));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = _settings.tileSize;
    // The border only has to carry the erosion across the tile edge (layers are cut without it).
    cfg.borderSize = cfg.walkableRadius + 1;
    // `height` is the cell count along z, not upwards. A tile of 48 cells with a radius of 2 has a
    // border of 3 and a field of 54 x 54; the bounds below widen by the same border to match.
    cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = _grid.origin.x + static_cast<float>(tx) * _grid.tileWorld - border;
    cfg.bmin[1] = _grid.origin.y;
    cfg.bmin[2] = _grid.origin.z + static_cast<float>(tz) * _grid.tileWorld - border;
    cfg.bmax[0] = _grid.origin.x + static_cast<float>(tx + 1) * _grid.tileWorld + border;
    cfg.bmax[1] = _grid.top;
    cfg.bmax[2] = _grid.origin.z + static_cast<float>(tz + 1) * _grid.tileWorld + border;
    return cfg;
}

void TileRasterizer::Rasterize(const rcConfig& cfg, rcHeightfield& solid) {
    const glm::vec2 lo{cfg.bmin[0], cfg.bmin[2]}, hi{cfg.bmax[0], cfg.bmax[2]};
    for (const Floor& f : _floors) {
        if (!Overlaps(f.min, f.max, lo, hi)) continue;
        rcRasterizeTriangles(&_context, f.triangles.data(), f.areas.data(), static_cast<int>(f.areas.size()),
                             solid, cfg.walkableClimb);
    }
}

void TileRasterizer::MarkWallsAndAreas(const rcConfig& cfg, rcCompactHeightfield& chf) {
    const glm::vec2 lo{cfg.bmin[0], cfg.bmin[2]}, hi{cfg.bmax[0], cfg.bmax[2]};
    // Walls are marked before erosion, so the walkable space keeps the agent's radius from them.
    for (const Wall& w : _walls) {
        if (!Overlaps({w.min.x, w.min.z}, {w.max.x, w.max.z}, lo, hi)) continue;
        const glm::vec3 wmin = glm::max(w.min, glm::vec3{lo.x, cfg.bmin[1], lo.y});
        const glm::vec3 wmax = glm::min(w.max, glm::vec3{hi.x, cfg.bmax[1], hi.y});
        rcMarkBoxArea(&_context, &wmin.x, &wmax.x, RC_NULL_AREA, chf);
    }
    rcErodeWalkableArea(&_context, cfg.walkableRadius, chf);
    // Painting comes after erosion and skips spans already null, so it changes the area of
    // walkable ground without reopening walls or the margin around them. List order lets the last
    // overlapping piece win.
    for (const Floor& f : _floors) {
        if (!f.paintsOver || !Overlaps(f.min, f.max, lo, hi)) continue;
        rcMarkConvexPolyArea(&_context, f.outline.data(), static_cast<int>(f.outline.size() / 3),
                             f.height - _settings.agentClimb, f.height + _settings.agentClimb, f.area, chf);
    }
}

void TileRasterizer::AddTileLayers(int tx, int tz, std::vector<std::vector<unsigned char>>& layers,
                                   dtTileCacheCompressor& codec) {
    const rcConfig cfg = TileConfig(tx, tz);
    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    {
        // The inner scope frees the full height field as soon as the compact one is built from it.
        RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
        Check(solid && rcCreateHeightfield(&_context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                           cfg.cs, cfg.ch),
              tx, tz, "creating the height field");
        Rasterize(cfg, *solid);
        // Has to precede compaction, which keeps only walkable spans: floor with too little
        // headroom under another floor is dropped here.
        rcFilterWalkableLowHeightSpans(&_context, cfg.walkableHeight, *solid);
        Check(
            chf && rcBuildCompactHeightfield(&_context, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf),
            tx, tz, "compacting the height field");
    }
    MarkWallsAndAreas(cfg, *chf);
    if (_sheet.Build(*chf, cfg.borderSize)) {
        // A tile with nothing walkable appends no layer at all, so `layers` may stay unchanged.
        if (!_sheet.Empty()) AddLayer(tx, tz, 0, _sheet.Layer(), layers, codec);
        return;
    }
    RecastPtr<rcHeightfieldLayerSet> set(rcAllocHeightfieldLayerSet());
    Check(set && rcBuildHeightfieldLayers(&_context, *chf, cfg.borderSize, cfg.walkableHeight, *set), tx, tz,
          "splitting into layers (too many separate regions in one tile?)");
    // The index becomes the layer's `tlayer`, which tells apart layers stacked on the same tile.
    for (int i = 0; i < set->nlayers; ++i) AddLayer(tx, tz, i, set->layers[i], layers, codec);
}

void TileRasterizer::AddLayer(int tx, int tz, int index, const rcHeightfieldLayer& layer,
                              std::vector<std::vector<unsigned char>>& layers, dtTileCacheCompressor& codec) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    // Detour calls the second horizontal axis y, so the tile's z goes here, and `miny` and `maxy`
    // below are cell rows along z too.
    header.ty = tz;
    header.tlayer = index;
    std::copy_n(layer.bmin, 3, header.bmin);
    std::copy_n(layer.bmax, 3, header.bmax);
    header.bmin[1] -= 0.5f * _settings.cellHeight;
    header.bmax[1] -= 0.5f * _settings.cellHeight;
    // The header keeps cell counts and cell bounds in single bytes, so a tile may be at most 255
    // cells wide.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtStatusSucceed(
              dtBuildTileCacheLayer(&codec, &header, layer.heights, layer.areas, layer.cons, &data, &size)),
          tx, tz, "storing a layer");
    // The buffer comes from Detour's allocator, so its bytes are copied out and it is released
    // with `dtFree`.
    layers.emplace_back(data, data + size);
    dtFree(data);
}

}  // namespace Engine::Navigation
