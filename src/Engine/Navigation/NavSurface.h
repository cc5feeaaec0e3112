#pragma once
// What a navigation mesh is built from: the walkable floor pieces of a scene, its solid walls and
// props, and the footprints of obstacles that can be switched on and off. Plain data; `NavMesh`
// checks it when it builds. Coordinates: y is up, the ground is y = 0.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// An axis-aligned box: its centre and its full size along x, y and z.
struct NavBox {
    glm::vec3 centre{0.0f};
    glm::vec3 size{0.0f};
};

/// A walkable floor piece: a convex outline of (x, z) corners, either winding, on the plane
/// y = `height`, with an area number 0..15 (an agent's area mask says which areas it may walk).
struct NavFloorPiece {
    std::vector<glm::vec2> outline;
    float height = 0.0f;
    int area = 0;
};

/// An obstacle footprint known when the mesh is built; `id` names it for switching it on and off.
struct NavObstacleFootprint {
    int id = 0;
    NavBox box;
    bool enabled = true;
};

/// The walkable floor, walls and obstacle footprints of one scene. Where floor pieces overlap at the
/// same height, the later piece's area wins, so a room can be painted over a larger floor.
class NavSurface {
public:
    /// A rectangular floor piece: `centre.y` is its height, `size` its extent along x and z.
    void AddFloor(glm::vec3 centre, glm::vec2 size, int area = 0);
    void AddFloorPolygon(std::vector<glm::vec2> outline, float height, int area = 0);
    /// A solid wall or prop: nothing can be walked inside it, nor within an agent's radius of it.
    void AddWall(const NavBox& box);
    void AddObstacle(int id, const NavBox& box, bool enabled = true);

    const std::vector<NavFloorPiece>& Floors() const { return _floors; }
    const std::vector<NavBox>& Walls() const { return _walls; }
    const std::vector<NavObstacleFootprint>& Obstacles() const { return _obstacles; }

private:
    std::vector<NavFloorPiece> _floors;
    std::vector<NavBox> _walls;
    std::vector<NavObstacleFootprint> _obstacles;
};

}  // namespace Engine
