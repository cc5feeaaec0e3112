/*
 * Looks up a ground polygon once, copies its corners out of the tile and keeps the result under
 * its reference, so that later calls get the same entry. While copying, it also settles whether
 * the whole surface has one height. The entries point into the mesh's tiles, so they have to be
 * cleared when tiles are rebuilt.
 */
#include "Engine/Navigation/detail/PolyOutlines.h"

#include <cstring>

#include "Engine/Core/SameBits.h"

namespace Engine::Navigation {
namespace {

PolyOutlines::Outline Read(const dtMeshTile& tile, const dtPoly& poly) {
    PolyOutlines::Outline outline;
    outline.tile = &tile;
    outline.poly = &poly;
    outline.count = poly.vertCount;
    for (int i = 0; i < poly.vertCount; ++i)
        std::memcpy(&outline.verts[3 * i], &tile.verts[3 * poly.verts[i]], 3 * sizeof(float));
    const float height = outline.verts[1];
    // Heights are compared bit by bit, and -0 is ruled out at once: it equals 0 as a number but
    // has other bits.
    bool level = !SameBits(height, -0.0f);
    for (int i = 1; i < poly.vertCount; ++i) level = level && SameBits(outline.verts[3 * i + 1], height);
    // The height is read off the detail triangles, which may add vertices inside the outline.
    if (!tile.detailMeshes) {
        level = false;
    } else {
        const dtPolyDetail& detail = tile.detailMeshes[&poly - tile.polys];
        level = level && detail.triCount > 0;
        for (unsigned v = 0; v < detail.vertCount; ++v)
            level = level && SameBits(tile.detailVerts[3 * (detail.vertBase + v) + 1], height);
    }
    outline.level = level;
    outline.height = height;
    return outline;
}

}  // namespace

const PolyOutlines::Outline* PolyOutlines::Find(const dtNavMesh& mesh, dtPolyRef ref) {
    if (const auto it = _outlines.find(ref); it != _outlines.end()) return &it->second;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly)) || poly->getType() != DT_POLYTYPE_GROUND)
        return nullptr;
    // References into an unordered_map survive later insertions, so a caller can hold one outline
    // while finding the next.
    return &_outlines.emplace(ref, Read(*tile, *poly)).first->second;
}

}  // namespace Engine::Navigation
