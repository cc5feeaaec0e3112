#include "Engine/Navigation/detail/Corridor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourCommon.h>
#include <DetourPathCorridor.h>

#include "Engine/Navigation/detail/PolyOutlines.h"
#include "Engine/Navigation/detail/StraightPath.h"

namespace Engine::Navigation {
namespace {

// A walk visits at most this many polygons, as Detour's corridor allows it.
constexpr int MostVisited = 16;
// Corners nearer than this to the agent are passed.
constexpr float PassedCorner = 0.01f;

bool Finite(const float* p) {
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
}

void Copy(float* to, const float* from) {
    std::memcpy(to, from, 3 * sizeof(float));
}

/// The outline of the polygon `ref` where Detour's walk from `from` to `to` would end at once: its
/// walk tests first whether the polygon it starts on holds the target (seen from above), and then
/// ends there, at the target, having visited that polygon alone. The same outline in the same
/// test tells beforehand. None where the walk must be made (or fails).
const PolyOutlines::Outline* WalkInside(const dtNavMeshQuery& query, PolyOutlines& outlines, dtPolyRef ref,
                                        const float* from, const float* to) {
    if (ref == 0 || !Finite(from) || !Finite(to)) return nullptr;
    const PolyOutlines::Outline* outline = outlines.Find(*query.getAttachedNavMesh(), ref);
    return outline && dtPointInPolygon(to, outline->verts, outline->count) ? outline : nullptr;
}

}  // namespace

void Corridor::init(int maxPath) {
    _path.assign(static_cast<std::size_t>(std::max(1, maxPath)), 0);
    _count = 0;
}

void Corridor::reset(dtPolyRef ref, const float* pos) {
    Copy(_pos, pos);
    Copy(_target, pos);
    _path[0] = ref;
    _count = 1;
}

void Corridor::setCorridor(const float* target, const dtPolyRef* polys, int count) {
    Copy(_target, target);
    _count = std::clamp(count, 0, static_cast<int>(_path.size()));
    std::copy_n(polys, _count, _path.begin());
}

int Corridor::findCorners(float* cornerVerts, unsigned char* cornerFlags, dtPolyRef* cornerPolys,
                          int maxCorners, const dtNavMeshQuery* query, const dtQueryFilter*) const {
    int count = 0;
    query->findStraightPath(_pos, _target, _path.data(), _count, cornerVerts, cornerFlags, cornerPolys,
                            &count, maxCorners);
    return PassCorners(cornerVerts, cornerFlags, cornerPolys, count);
}

bool Corridor::Clamped::Holds(std::uint64_t now, dtPolyRef on, const float* at) const {
    return generation == now && ref == on && std::memcmp(point, at, sizeof(point)) == 0;
}

void Corridor::Clamped::Keep(std::uint64_t now, dtPolyRef on, const float* at, const float* to) {
    generation = now;
    ref = on;
    Copy(point, at);
    Copy(clamped, to);
}

bool Corridor::ClampEnds(const dtNavMeshQuery& query, PolyOutlines& outlines, float* from, float* to) const {
    const std::uint64_t now = outlines.Generation();
    const dtPolyRef first = _path[0], last = _path[_count - 1];
    if (_start.Holds(now, first, _pos)) {
        Copy(from, _start.clamped);
    } else {
        if (!StraightPath::Clamp(query, outlines, first, _pos, from)) return false;
        _start.Keep(now, first, _pos, from);
    }
    if (_end.Holds(now, last, _target)) {
        Copy(to, _end.clamped);
    } else {
        if (!StraightPath::Clamp(query, outlines, last, _target, to)) return false;
        _end.Keep(now, last, _target, to);
    }
    return true;
}

int Corridor::findCorners(float* cornerVerts, unsigned char* cornerFlags, dtPolyRef* cornerPolys,
                          int maxCorners, const dtNavMeshQuery* query, PolyOutlines& outlines) const {
    StraightPath path{cornerVerts, cornerFlags, cornerPolys, maxCorners};
    float from[3], to[3];
    const bool ours = _count > 0 && maxCorners > 0 && dtVisfinite(_pos) && dtVisfinite(_target) &&
                      ClampEnds(*query, outlines, from, to);
    if (!ours || !path.Through(from, to, _path.data(), _count, *query, outlines)) {
        path.count = 0;
        query->findStraightPath(_pos, _target, _path.data(), _count, cornerVerts, cornerFlags, cornerPolys,
                                &path.count, maxCorners);
    }
    return PassCorners(cornerVerts, cornerFlags, cornerPolys, path.count);
}

int Corridor::PassCorners(float* cornerVerts, unsigned char* cornerFlags, dtPolyRef* cornerPolys,
                          int count) const {
    // The straight path starts where the agent stands, and may have a corner or two right there.
    int passed = 0;
    while (passed < count && !(cornerFlags[passed] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
           !(dtVdist2DSqr(&cornerVerts[3 * passed], _pos) > PassedCorner * PassedCorner))
        ++passed;
    // A corner or two: moved down one by one.
    count -= passed;
    if (passed > 0) {
        for (int i = 0; i < count; ++i) {
            Copy(&cornerVerts[3 * i], &cornerVerts[3 * (i + passed)]);
            cornerFlags[i] = cornerFlags[i + passed];
            cornerPolys[i] = cornerPolys[i + passed];
        }
    }
    // What lies beyond an off-mesh link is planned once across it.
    for (int i = 0; i < count; ++i)
        if (cornerFlags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) return i + 1;
    return count;
}

void Corridor::StandAt(float* moved, const dtNavMeshQuery* query) {
    // Where the surface cannot be found (the walk ended on an edge), the height stays.
    float height = _pos[1];
    query->getPolyHeight(_path[0], moved, &height);
    moved[1] = height;
    Copy(_pos, moved);
}

bool Corridor::movePosition(const float* npos, const dtNavMeshQuery* query, const dtQueryFilter* filter) {
    float moved[3];
    dtPolyRef visited[MostVisited];
    int count = 0;
    if (!dtStatusSucceed(
            query->moveAlongSurface(getFirstPoly(), _pos, npos, filter, moved, visited, &count, MostVisited)))
        return false;
    _count = dtMergeCorridorStartMoved(_path.data(), _count, static_cast<int>(_path.size()), visited, count);
    StandAt(moved, query);
    return true;
}

bool Corridor::movePosition(const float* npos, const dtNavMeshQuery* query, const dtQueryFilter* filter,
                            PolyOutlines& outlines) {
    const PolyOutlines::Outline* outline = WalkInside(*query, outlines, getFirstPoly(), _pos, npos);
    if (!outline) return movePosition(npos, query, filter);
    const dtPolyRef start = _path[0];
    _count = dtMergeCorridorStartMoved(_path.data(), _count, static_cast<int>(_path.size()), &start, 1);
    float moved[3];
    Copy(moved, npos);
    if (outline->level) {
        moved[1] = outline->height;
        Copy(_pos, moved);
    } else {
        StandAt(moved, query);
    }
    // Inside the polygon seen from above, wherever the surface put it: clamping keeps it.
    _start.Keep(outlines.Generation(), start, _pos, _pos);
    return true;
}

bool Corridor::moveTargetPosition(const float* npos, const dtNavMeshQuery* query, const dtQueryFilter* filter,
                                  PolyOutlines& outlines) {
    const dtPolyRef last = getLastPoly();
    if (!WalkInside(*query, outlines, last, _target, npos)) return moveTargetPosition(npos, query, filter);
    _count = dtMergeCorridorEndMoved(_path.data(), _count, static_cast<int>(_path.size()), &last, 1);
    Copy(_target, npos);
    return true;
}

bool Corridor::moveTargetPosition(const float* npos, const dtNavMeshQuery* query,
                                  const dtQueryFilter* filter) {
    float moved[3];
    dtPolyRef visited[MostVisited];
    int count = 0;
    if (!dtStatusSucceed(query->moveAlongSurface(getLastPoly(), _target, npos, filter, moved, visited, &count,
                                                 MostVisited)))
        return false;
    _count = dtMergeCorridorEndMoved(_path.data(), _count, static_cast<int>(_path.size()), visited, count);
    // The target keeps the height the walk gave it.
    Copy(_target, moved);
    return true;
}

void Corridor::trimInvalidPath(dtPolyRef safeRef, const float* safePos, const dtNavMeshQuery* query,
                               const dtQueryFilter* filter) {
    int valid = 0;
    while (valid < _count && query->isValidPolyRef(_path[valid], filter)) ++valid;
    if (valid == _count) return;
    if (valid == 0) {
        Copy(_pos, safePos);
        _path[0] = safeRef;
        _count = 1;
    } else {
        _count = valid;
    }
    const float target[3] = {_target[0], _target[1], _target[2]};
    query->closestPointOnPolyBoundary(_path[_count - 1], target, _target);
}

}  // namespace Engine::Navigation
