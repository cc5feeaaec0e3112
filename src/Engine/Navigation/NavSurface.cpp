/*
 * Appends each piece to its list in call order and checks nothing; the later of two overlapping
 * floors wins by that order.
 */
#include "Engine/Navigation/NavSurface.h"

#include <utility>

namespace Engine {

void NavSurface::AddFloor(glm::vec3 centre, glm::vec2 size, int area) {
    const glm::vec2 c{centre.x, centre.z};
    const glm::vec2 h = size * 0.5f;
    // Centre (10, 0, 5) with size (4, 2) gives (8, 4), (12, 4), (12, 6), (8, 6).
    AddFloorPolygon({c + glm::vec2{-h.x, -h.y}, c + glm::vec2{h.x, -h.y}, c + h, c + glm::vec2{-h.x, h.y}},
                    centre.y, area);
}

void NavSurface::AddFloorPolygon(std::vector<glm::vec2> outline, float height, int area) {
    _floors.push_back({std::move(outline), height, area});
}

void NavSurface::AddWall(const NavBox& box) {
    _walls.push_back(box);
}

void NavSurface::AddObstacle(int id, const NavBox& box, bool enabled) {
    _obstacles.push_back({id, box, enabled});
}

}  // namespace Engine
