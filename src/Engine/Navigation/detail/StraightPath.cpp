#include "Engine/Navigation/detail/StraightPath.h"

#include <cstring>

#include <DetourCommon.h>

#include "Engine/Navigation/detail/PolyOutlines.h"

namespace Engine::Navigation {
namespace {

void Copy(float* to, const float* from) {
    std::memcpy(to, from, 3 * sizeof(float));
}

/// The edge of `from` that leads into `to`, left and right as seen from `from`, cut down to the
/// part the two share where it runs along a tile's border; false where no link leads there.
bool Portal(const PolyOutlines::Outline& from, dtPolyRef to, float* left, float* right) {
    const dtMeshTile& tile = *from.tile;
    const dtLink* link = nullptr;
    for (unsigned i = from.poly->firstLink; i != DT_NULL_LINK && !link; i = tile.links[i].next)
        if (tile.links[i].ref == to) link = &tile.links[i];
    if (!link) return false;
    const float* a = &from.verts[3 * link->edge];
    const float* b = &from.verts[3 * ((link->edge + 1) % from.count)];
    if (link->side != 0xff && (link->bmin != 0 || link->bmax != 255)) {
        // The shared part, in 255ths of the edge.
        const float step = 1.0f / 255.0f;
        dtVlerp(left, a, b, link->bmin * step);
        dtVlerp(right, a, b, link->bmax * step);
    } else {
        Copy(left, a);
        Copy(right, b);
    }
    return true;
}

}  // namespace

bool StraightPath::Clamp(const dtNavMeshQuery& query, PolyOutlines& outlines, dtPolyRef ref,
                         const float* point, float* clamped) {
    const PolyOutlines::Outline* outline = outlines.Find(*query.getAttachedNavMesh(), ref);
    if (!outline) return false;
    if (dtPointInPolygon(point, outline->verts, outline->count)) {
        Copy(clamped, point);
        return true;
    }
    return dtStatusSucceed(query.closestPointOnPolyBoundary(ref, point, clamped));
}

bool StraightPath::Add(const float* point, unsigned char flag, dtPolyRef ref) {
    if (count > 0 && dtVequal(&verts[3 * (count - 1)], point)) {
        flags[count - 1] = flag;
        refs[count - 1] = ref;
        return false;
    }
    Copy(&verts[3 * count], point);
    flags[count] = flag;
    refs[count] = ref;
    ++count;
    return count >= most || flag == DT_STRAIGHTPATH_END;
}

bool StraightPath::Through(const float* from, const float* to, const dtPolyRef* path, int polys,
                           const dtNavMeshQuery& query, PolyOutlines& outlines) {
    count = 0;
    const dtNavMesh& mesh = *query.getAttachedNavMesh();
    if (Add(from, DT_STRAIGHTPATH_START, path[0])) return true;
    if (polys > 1) {
        // The funnel: from the apex, the left and right edges of the portals seen so far. A portal
        // edge that narrows the funnel moves its side in; one that crosses the other side makes
        // that side's point a corner, the new apex, and the walk starts again from there.
        float apex[3], left[3], right[3];
        Copy(apex, from);
        Copy(left, from);
        Copy(right, from);
        int apexAt = 0, leftAt = 0, rightAt = 0;
        dtPolyRef leftRef = path[0], rightRef = path[0];
        // The side's point becomes a corner and the apex; the walk goes on from the portal after it.
        int i = 0;
        auto turn = [&](const float* corner, int cornerAt, dtPolyRef ref) {
            Copy(apex, corner);
            apexAt = cornerAt;
            const bool done = Add(apex, ref ? 0 : DT_STRAIGHTPATH_END, ref);
            Copy(left, apex);
            Copy(right, apex);
            leftAt = rightAt = apexAt;
            i = apexAt;
            return done;
        };
        // A portal needs the outlines on both its sides; walking on, the one ahead is the next one
        // behind.
        dtPolyRef lastRef = 0;
        const PolyOutlines::Outline* last = nullptr;
        auto outlineOf = [&](dtPolyRef ref) {
            if (ref != lastRef || !last) {
                last = outlines.Find(mesh, ref);
                lastRef = ref;
            }
            return last;
        };
        for (; i < polys; ++i) {
            float portalLeft[3], portalRight[3];
            if (i + 1 < polys) {
                const PolyOutlines::Outline* here = outlineOf(path[i]);
                if (!here || !outlineOf(path[i + 1]) || !Portal(*here, path[i + 1], portalLeft, portalRight))
                    return false;
                // Standing on the first portal, the agent is through it.
                float t;
                if (i == 0 && dtDistancePtSegSqr2D(apex, portalLeft, portalRight, t) < dtSqr(0.001f))
                    continue;
            } else {
                Copy(portalLeft, to);
                Copy(portalRight, to);
            }
            const dtPolyRef beyond = i + 1 < polys ? path[i + 1] : 0;
            if (dtTriArea2D(apex, right, portalRight) <= 0.0f) {
                if (dtVequal(apex, right) || dtTriArea2D(apex, left, portalRight) > 0.0f) {
                    Copy(right, portalRight);
                    rightRef = beyond;
                    rightAt = i;
                } else {
                    if (turn(left, leftAt, leftRef)) return true;
                    continue;
                }
            }
            if (dtTriArea2D(apex, left, portalLeft) >= 0.0f) {
                if (dtVequal(apex, left) || dtTriArea2D(apex, right, portalLeft) < 0.0f) {
                    Copy(left, portalLeft);
                    leftRef = beyond;
                    leftAt = i;
                } else if (turn(right, rightAt, rightRef)) {
                    return true;
                }
            }
        }
    }
    Add(to, DT_STRAIGHTPATH_END, 0);
    return true;
}

}  // namespace Engine::Navigation
