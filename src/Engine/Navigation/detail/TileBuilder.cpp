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
    dtTileCacheLayer* layer = nullptr;
    dtTileCacheContourSet* contours = nullptr;
    dtTileCachePolyMesh* polygons = nullptr;

    ~Scratch() {
        dtFreeTileCacheLayer(&alloc, layer);
        dtFreeTileCacheContourSet(&alloc, contours);
        dtFreeTileCachePolyMesh(&alloc, polygons);
    }
};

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

}  // namespace

TileBuilder::TileBuilder(dtTileCacheAlloc& alloc, dtTileCacheCompressor& codec,
                         dtTileCacheMeshProcess& process)
    : _alloc(alloc), _codec(codec), _process(process) {}

const std::vector<unsigned char>* TileBuilder::Build(const dtTileCache& cache, const dtCompressedTileRef ref,
                                                     std::vector<CarveBox> boxes) {
    const dtCompressedTile* tile = cache.getTileByRef(ref);
    if (!tile || !tile->header) return nullptr;
    std::sort(boxes.begin(), boxes.end());
    Key key{ref, std::move(boxes)};
    if (const auto it = _kept.find(key); it != _kept.end()) {
        ++_reuses;
        it->second.lastUse = ++_uses;
        return &it->second.data;
    }
    std::vector<unsigned char> data;
    ++_builds;
    if (!BuildData(cache, *tile, key.second, data)) return nullptr;
    MakeRoom(data.size());
    _keptBytes += data.size();
    Kept& kept = _kept[std::move(key)];
    kept.data = std::move(data);
    kept.lastUse = ++_uses;
    return &kept.data;
}

// The steps of the tile cache's own tile build, with the same settings and in the same order.
bool TileBuilder::BuildData(const dtTileCache& cache, const dtCompressedTile& tile,
                            const std::vector<CarveBox>& boxes, std::vector<unsigned char>& data) {
    const dtTileCacheParams& settings = *cache.getParams();
    const int climb = static_cast<int>(settings.walkableClimb / settings.ch);
    _alloc.reset();
    Scratch s{_alloc};
    if (dtStatusFailed(dtDecompressTileCacheLayer(&_alloc, &_codec, tile.data, tile.dataSize, &s.layer)))
        return false;
    for (const CarveBox& box : boxes)
        dtMarkBoxArea(*s.layer, tile.header->bmin, settings.cs, settings.ch, &box[0], &box[3], 0);
    if (dtStatusFailed(dtBuildTileCacheRegions(&_alloc, *s.layer, climb))) return false;
    s.contours = dtAllocTileCacheContourSet(&_alloc);
    if (!s.contours || dtStatusFailed(dtBuildTileCacheContours(&_alloc, *s.layer, climb,
                                                               settings.maxSimplificationError, *s.contours)))
        return false;
    s.polygons = dtAllocTileCachePolyMesh(&_alloc);
    if (!s.polygons || dtStatusFailed(dtBuildTileCachePolyMesh(&_alloc, *s.contours, *s.polygons)))
        return false;
    data.clear();
    if (s.polygons->npolys == 0) return true;
    dtNavMeshCreateParams params = CreateParams(settings, *tile.header, *s.polygons);
    _process.process(&params, s.polygons->areas, s.polygons->flags);
    unsigned char* built = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &built, &size)) return false;
    data.assign(built, built + size);
    dtFree(built);
    return true;
}

void TileBuilder::MakeRoom(const std::size_t bytes) {
    while (!_kept.empty() && _keptBytes + bytes > KeptBytes) {
        const auto oldest = std::min_element(_kept.begin(), _kept.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        _keptBytes -= oldest->second.data.size();
        _kept.erase(oldest);
    }
}

}  // namespace Engine::Navigation
