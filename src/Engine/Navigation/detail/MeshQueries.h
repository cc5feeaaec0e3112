#pragma once
// The Detour queries the mesh and the crowd share: area filters, nearest points and path planning
// with the rule for destinations an area mask cannot reach.
#include <vector>

#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

#include "Engine/Navigation/NavPath.h"

namespace Engine::Navigation {

/// Longest polygon corridor a path keeps, and most corners a path reports.
inline constexpr int MaxPathPolys = 256;
inline constexpr int MaxPathCorners = 256;

inline const float* Ptr(const glm::vec3& v) {
    return &v.x;
}
inline float* Ptr(glm::vec3& v) {
    return &v.x;
}

/// A filter that lets through the polygons of the areas whose bits `areaMask` sets (each polygon
/// carries the flag bit 1 << area).
dtQueryFilter AreaFilter(int areaMask);

/// A point on the mesh and the polygon it lies on; `ref` 0 means none was found.
struct MeshPoint {
    dtPolyRef ref = 0;
    glm::vec3 point{0.0f};
};

MeshPoint Nearest(const dtNavMeshQuery& query, glm::vec3 point, glm::vec3 halfExtents,
                  const dtQueryFilter& filter);

/// A planned corridor: its polygons, where it ends, and the destination as mapped onto the mesh.
struct PolyPath {
    std::vector<dtPolyRef> polys;
    glm::vec3 end{0.0f};
    glm::vec3 destination{0.0f};
    NavPathStatus status = NavPathStatus::Invalid;
};

/// Plans from `start` to `destination`. The destination is mapped onto the mesh whatever its area,
/// so that one the filter cannot reach yields a partial path to the nearest point it can reach.
PolyPath PlanPath(const dtNavMeshQuery& query, const dtQueryFilter& filter, const MeshPoint& start,
                  glm::vec3 destination, glm::vec3 halfExtents);
/// The destination mapped onto the mesh as planning maps it: whatever the area.
MeshPoint DestinationOnMesh(const dtNavMeshQuery& query, glm::vec3 destination, glm::vec3 halfExtents);
/// Plans from `start` to the destination `target` as `DestinationOnMesh` mapped it.
PolyPath PlanPath(const dtNavMeshQuery& query, const dtQueryFilter& filter, const MeshPoint& start,
                  const MeshPoint& target, glm::vec3 halfExtents);

/// The corners of the straight path through a corridor, `start` and `end` included.
NavPath StraightPath(const dtNavMeshQuery& query, glm::vec3 start, glm::vec3 end, const dtPolyRef* polys,
                     int count, NavPathStatus status);

}  // namespace Engine::Navigation
