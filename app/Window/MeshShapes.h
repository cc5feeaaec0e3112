#pragma once
// The faces of the primitive shapes the window draws, in the shape's own space (centred on the
// origin), each a flat polygon with its outward normal so it can be shaded and culled as a whole.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace Gaolkeeper {

/// A flat face of three or four corners, counter-clockwise seen from outside.
struct MeshFace {
    std::array<glm::vec3, 4> corners{};
    std::uint8_t count = 4;
    glm::vec3 normal{0, 1, 0};
    /// Drawn from behind too (a quad has no inside).
    bool twoSided = false;
};

using MeshFaces = std::vector<MeshFace>;

/// Each function appends the faces of one shape whose bounding box is `size` (full extents).
namespace MeshShapes {

void Box(glm::vec3 size, MeshFaces& out);
/// Upright along y; x and z are the diameters.
void Cylinder(glm::vec3 size, MeshFaces& out, int segments = 16);
/// An ellipsoid with the diameters `size`.
void Sphere(glm::vec3 size, MeshFaces& out, int rings = 8, int segments = 12);
/// Upright along y: a cylinder of radius min(x, z) / 2 closed by two half spheres, `size.y` tall in all.
void Capsule(glm::vec3 size, MeshFaces& out, int rings = 4, int segments = 12);
/// A flat rectangle in the x-y plane facing -z, `size.x` by `size.y`, seen from both sides.
void Quad(glm::vec3 size, MeshFaces& out);

}  // namespace MeshShapes
}  // namespace Gaolkeeper
