#pragma once
// The navigation mesh of a scene, built with Recast from a `NavSurface` when the scene loads, in
// tiles whose obstacles can be switched on and off at run time; Detour answers its queries.
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "Engine/Navigation/NavPath.h"
#include "Engine/Navigation/NavSurface.h"

class dtNavMesh;

namespace Engine {

namespace Navigation {
struct MeshData;
}

/// An area mask that lets an agent walk every area (bit n set: area n may be walked).
inline constexpr int NavAllAreas = -1;
/// Area numbers run from 0 to NavAreaCount - 1.
inline constexpr int NavAreaCount = 16;

/// How finely the surface is sampled, and the agent the walkable space is shaped for: the mesh
/// keeps `agentRadius` away from walls and obstacles, and passes under nothing lower than
/// `agentHeight`. A cell of 0.15 leaves a 1-unit doorway open for an agent of radius 0.3.
struct NavBuildSettings {
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    float agentRadius = 0.3f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    /// Cells along a tile's side: switching an obstacle rebuilds the tiles under it.
    int tileSize = 64;
    int maxObstacles = 1024;
};

/// A built navigation mesh: nearest points, paths with an area mask, and obstacles switched on
/// and off (each change rebuilds the tiles under the footprint, at once or within a per-step tile
/// budget, and raises `Revision()`).
/// Agents walk it through a `NavCrowd`, which must not outlive it.
class NavMesh {
public:
    /// Builds the mesh; throws `NavBuildError` for an empty or broken surface or settings.
    explicit NavMesh(const NavSurface& surface, const NavBuildSettings& settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavBuildSettings& Settings() const;
    /// The nearest point of the mesh that `areaMask` lets walk, within `searchRadius` horizontally
    /// (and an agent's height vertically); none if there is none.
    std::optional<glm::vec3> NearestPoint(glm::vec3 point, int areaMask = NavAllAreas,
                                          float searchRadius = 2.0f) const;
    /// The area number of the mesh under `point`, none if the point is not on the mesh.
    std::optional<int> AreaAt(glm::vec3 point) const;
    /// The shortest path over the areas of `areaMask`; a destination it cannot reach gives a partial
    /// path to the nearest point it can.
    NavPath FindPath(glm::vec3 from, glm::vec3 to, int areaMask = NavAllAreas) const;

    /// Adds an obstacle with a new id (above every id in use) and returns the id.
    int AddObstacle(const NavBox& footprint, bool enabled = true);
    /// Throws `InvalidOperationError` for an unknown id; switching to the current state changes nothing.
    void SetObstacleEnabled(int id, bool enabled);
    void MoveObstacle(int id, const NavBox& footprint);
    void RemoveObstacle(int id);
    bool HasObstacle(int id) const;
    bool IsObstacleEnabled(int id) const;
    /// Goes up whenever obstacles change the mesh's polygons.
    std::uint64_t Revision() const;

    /// Bounds the tiles rebuilt per step (the caller's `Step`) to `tiles`: a switch rebuilds what the
    /// step's budget has left, and the tiles beyond it are rebuilt in the steps after. 0 (the
    /// default): every switch rebuilds all its tiles at once.
    void SetTilesPerStep(int tiles);
    /// A new step: renews the budget and rebuilds the tiles still waiting within it.
    void Step();
    /// Obstacle changes not yet in the mesh's polygons (only with a tile budget).
    bool HasPendingTiles() const;
    /// Detour's own mesh, for driving Detour's pieces on it directly (NavBench's reference crowd).
    /// Switching obstacles rebuilds its tiles under whatever holds it.
    dtNavMesh& DetourMesh() const;

private:
    friend class NavCrowd;
    std::unique_ptr<Navigation::MeshData> _data;
};

}  // namespace Engine
