#include "Engine/Navigation/detail/MeshQueries.h"

#include <glm/geometric.hpp>

#include "Engine/Navigation/NavMesh.h"

namespace Engine::Navigation {

dtQueryFilter AreaFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

MeshPoint Nearest(const dtNavMeshQuery& query, glm::vec3 point, glm::vec3 halfExtents,
                  const dtQueryFilter& filter) {
    MeshPoint result;
    glm::vec3 nearest = point;
    // findNearestPoly can report success without finding a polygon: only the reference tells.
    if (dtStatusFailed(
            query.findNearestPoly(Ptr(point), Ptr(halfExtents), &filter, &result.ref, Ptr(nearest))) ||
        result.ref == 0)
        return {};
    result.point = nearest;
    return result;
}

namespace {

/// Detour's A* towards `target`; a search that cannot reach it ends at the polygon whose entry
/// point came nearest, which need not be the polygon nearest to the target.
PolyPath Search(const dtNavMeshQuery& query, const dtQueryFilter& filter, const MeshPoint& start,
                const MeshPoint& target) {
    PolyPath path;
    path.destination = target.point;
    path.polys.resize(MaxPathPolys);
    int count = 0;
    const dtStatus status = query.findPath(start.ref, target.ref, Ptr(start.point), Ptr(target.point),
                                           &filter, path.polys.data(), &count, MaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        path.polys.clear();
        return path;
    }
    path.polys.resize(static_cast<std::size_t>(count));
    if (path.polys.back() == target.ref) {
        path.end = target.point;
        path.status = NavPathStatus::Complete;
    } else {
        query.closestPointOnPoly(path.polys.back(), Ptr(target.point), Ptr(path.end), nullptr);
        path.status = NavPathStatus::Partial;
    }
    return path;
}

}  // namespace

MeshPoint DestinationOnMesh(const dtNavMeshQuery& query, glm::vec3 destination, glm::vec3 halfExtents) {
    // Made once: a filter sets up a cost for each of its 64 areas.
    static const dtQueryFilter everyArea = AreaFilter(NavAllAreas);
    return Nearest(query, destination, halfExtents, everyArea);
}

PolyPath PlanPath(const dtNavMeshQuery& query, const dtQueryFilter& filter, const MeshPoint& start,
                  glm::vec3 destination, glm::vec3 halfExtents) {
    return PlanPath(query, filter, start, DestinationOnMesh(query, destination, halfExtents), halfExtents);
}

PolyPath PlanPath(const dtNavMeshQuery& query, const dtQueryFilter& filter, const MeshPoint& start,
                  const MeshPoint& target, glm::vec3 halfExtents) {
    if (start.ref == 0 || target.ref == 0) return {};
    PolyPath path = Search(query, filter, start, target);
    if (path.status != NavPathStatus::Partial) return path;
    // The nearest point the filter lets walk, if the agent can get there, beats the search's guess.
    const MeshPoint nearest = Nearest(query, target.point, halfExtents, filter);
    if (nearest.ref == 0 || nearest.ref == path.polys.back()) return path;
    PolyPath closer = Search(query, filter, start, nearest);
    if (closer.status != NavPathStatus::Complete ||
        glm::distance(closer.end, target.point) >= glm::distance(path.end, target.point))
        return path;
    closer.destination = target.point;
    closer.status = NavPathStatus::Partial;
    return closer;
}

NavPath StraightPath(const dtNavMeshQuery& query, glm::vec3 start, glm::vec3 end, const dtPolyRef* polys,
                     int count, NavPathStatus status) {
    NavPath path;
    if (count == 0 || status == NavPathStatus::Invalid) return path;
    std::vector<glm::vec3> corners(MaxPathCorners);
    int cornerCount = 0;
    query.findStraightPath(Ptr(start), Ptr(end), polys, count, Ptr(corners[0]), nullptr, nullptr,
                           &cornerCount, MaxPathCorners);
    corners.resize(static_cast<std::size_t>(cornerCount));
    path.corners = std::move(corners);
    path.status = status;
    return path;
}

}  // namespace Engine::Navigation
