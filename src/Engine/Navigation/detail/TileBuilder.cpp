/*
 * Rebuilds one compressed tile layer with boxes cut out, behind two stores of finished results. A
 * request is first looked up by layer and sorted boxes; on a miss the layer is unpacked and
 * marked, then looked up by its marked areas, and only if that misses too do regions, contours and
 * polygons follow. Both stores share the data through shared pointers and one use counter, and
 * each has its own byte limit. Failed builds are not stored, so the same request is tried afresh
 * next time.
 */
#include "Engine/Navigation/detail/TileBuilder.h"

#include <algorithm>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace Engine::Navigation {
namespace {

// The scratch structures of one build, handed back to the allocator whatever way the build ends.
struct Scratch {
    dtTileCacheAlloc& alloc;
    // These stay null until their step is reached, so an early return hands back just what was
    // made.
    dtTileCacheLayer* layer = nullptr;
    dtTileCacheContourSet* contours = nullptr;
    dtTileCachePolyMesh* polygons = nullptr;

    ~Scratch() {
        dtFreeTileCacheLayer(&alloc, layer);
        dtFreeTileCacheContourSet(&alloc, contours);
        dtFreeTileCachePolyMesh(&alloc, polygons);
    }
};

// The fields left at zero include the detail mesh; Detour then makes the detail triangles itself
// from each polygon's corners.
dtNavMeshCreateParams CreateParams(const dtTileCacheParams& settings, const dtTileCacheLayerHeader& header,
                                   dtTileCachePolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = settings.walkableHeight;
    params.walkableRadius = settings.walkableRadius;
    params.walkableClimb = settings.walkableClimb;
    params.tileX = header.tx;
    params.tileY = header.ty;
    params.tileLayer = header.tlayer;
    params.cs = settings.cs;
    params.ch = settings.ch;
    params.buildBvTree = false;
    std::copy_n(header.bmin, 3, params.bmin);
    std::copy_n(header.bmax, 3, params.bmax);
    return params;
}

// Drops the least recently used entries of `kept` until `adding` more bytes fit in `KeptBytes`.
template <typename Map, typename Size>
void MakeRoom(Map& kept, std::size_t& bytes, const std::size_t adding, Size size) {
    // With 4,000,000 bytes kept and 300,000 to add, the sum exceeds 4,194,304, so the oldest entry
    // goes; if it held 150,000, the rest fits and the loop stops. An entry larger than the whole
    // limit empties the store and is still added afterwards.
    while (!kept.empty() && bytes + adding > TileBuilder::KeptBytes) {
        const auto oldest = std::min_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        // The size function has to give exactly what was added for the entry, or the unsigned
        // count drifts and could wrap below zero.
        bytes -= size(*oldest);
        kept.erase(oldest);
    }
}

}  // namespace

TileBuilder::TileBuilder(dtTileCacheAlloc& alloc, dtTileCacheCompressor& codec,
                         dtTileCacheMeshProcess& process)
    : _alloc(alloc), _codec(codec), _process(process) {}

const std::vector<unsigned char>* TileBuilder::Build(const dtTileCache& cache, const dtCompressedTileRef ref,
                                                     std::vector<CarveBox> boxes) {
    const dtCompressedTile* tile = cache.getTileByRef(ref);
    if (!tile || !tile->header) return nullptr;
    // Sorting makes the same set of boxes one key, whatever order the caller lists them in.
    std::sort(boxes.begin(), boxes.end());
    Key key{ref, std::move(boxes)};
    if (const auto it = _kept.find(key); it != _kept.end()) {
        ++_reuses;
        it->second.lastUse = ++_uses;
        return it->second.data.get();
    }
    Data data = BuildData(cache, ref, *tile, key.second);
    if (!data) return nullptr;
    // Room is made before the insertion so that the new entry cannot be the one dropped. Dropping
    // an entry may free the vector an earlier call returned, which is why that result holds only
    // until the next call.
    MakeRoom(_kept, _keptBytes, data->size(), [](const auto& entry) { return entry.second.data->size(); });
    _keptBytes += data->size();
    Kept& kept = _kept[std::move(key)];
    kept.data = std::move(data);
    kept.lastUse = ++_uses;
    return kept.data.get();
}

// The steps of the tile cache's own tile build, with the same settings and in the same order.
TileBuilder::Data TileBuilder::BuildData(const dtTileCache& cache, const dtCompressedTileRef ref,
                                         const dtCompressedTile& tile, const std::vector<CarveBox>& boxes) {
    const dtTileCacheParams& settings = *cache.getParams();
    // The climb is cut down to whole height steps: 0.5 over cells 0.2 high gives 2.
    const int climb = static_cast<int>(settings.walkableClimb / settings.ch);
    // Reclaims the scratch memory of the build before, so nothing that outlives a build may point
    // into it; results are copied into vectors.
    _alloc.reset();
    Scratch s{_alloc};
    if (dtStatusFailed(dtDecompressTileCacheLayer(&_alloc, &_codec, tile.data, tile.dataSize, &s.layer)))
        return nullptr;
    // Area 0 is the unwalkable one. The box's first three floats are its lowest corner, the next
    // three its highest.
    for (const CarveBox& box : boxes)
        dtMarkBoxArea(*s.layer, tile.header->bmin, settings.cs, settings.ch, &box[0], &box[3], 0);
    const std::size_t cells = std::size_t{s.layer->header->width} * s.layer->header->height;
    MarkedKey marked{ref, std::vector<unsigned char>(s.layer->areas, s.layer->areas + cells)};
    if (const auto it = _byMarked.find(marked); it != _byMarked.end()) {
        ++_reuses;
        // This entry's age is renewed just when the lookup by boxes has missed; a hit there leaves
        // it as it is.
        it->second.lastUse = ++_uses;
        return it->second.data;
    }
    ++_builds;
    if (dtStatusFailed(dtBuildTileCacheRegions(&_alloc, *s.layer, climb))) return nullptr;
    s.contours = dtAllocTileCacheContourSet(&_alloc);
    if (!s.contours || dtStatusFailed(dtBuildTileCacheContours(&_alloc, *s.layer, climb,
                                                               settings.maxSimplificationError, *s.contours)))
        return nullptr;
    s.polygons = dtAllocTileCachePolyMesh(&_alloc);
    if (!s.polygons || dtStatusFailed(dtBuildTileCachePolyMesh(&_alloc, *s.contours, *s.polygons)))
        return nullptr;
    // Stays empty when the boxes leave no polygon. That is a valid result and is kept, unlike the
    // null of a failure.
    auto data = std::make_shared<std::vector<unsigned char>>();
    if (s.polygons->npolys > 0) {
        dtNavMeshCreateParams params = CreateParams(settings, *tile.header, *s.polygons);
        // Has to run before the data is created: it rewrites the areas and flags in the arrays
        // that params points to.
        _process.process(&params, s.polygons->areas, s.polygons->flags);
        unsigned char* built = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &built, &size)) return nullptr;
        data->assign(built, built + size);
        dtFree(built);
    }
    // The key holds a byte per cell, so it counts towards the limit along with the data.
    MakeRoom(_byMarked, _markedBytes, cells + data->size(),
             [](const auto& entry) { return entry.first.second.size() + entry.second.data->size(); });
    _markedBytes += cells + data->size();
    _byMarked.emplace(std::move(marked), Kept{data, ++_uses});
    return data;
}

}  // namespace Engine::Navigation
