/*
 * Builds box, cylinder, sphere, capsule and quad meshes as flat faces appended to the caller's
 * list, which is never cleared here. Box and Quad write their corners and normals out by hand. The
 * curved shapes are cut into a grid of angles, and each piece passes through AddFacet, which drops
 * collapsed corners, computes the normal and turns it outward. That lets the loops ignore winding
 * order and the triangles at the poles.
 */
#include "Window/MeshShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Gaolkeeper::MeshShapes {
namespace {

constexpr float Tau = 6.28318530718f;

// Stores the corners unchecked: they must run counter-clockwise seen from the side the normal
// points to.
void AddQuad(MeshFaces& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    out.push_back({{a, b, c, d}, 4, normal});
}

/// The point of an ellipsoid of half extents `r` at latitude `lat` (-pi/2..pi/2) and longitude `lon`.
glm::vec3 OnEllipsoid(glm::vec3 r, float lat, float lon) {
    // At either end of the latitude range the cosine is about 0, so all longitudes meet in one
    // pole.
    return {r.x * std::cos(lat) * std::cos(lon), r.y * std::sin(lat), r.z * std::cos(lat) * std::sin(lon)};
}

/// The flat facet through four points (two of them meet next to a pole), its normal turned away
/// from `centre`, the middle of the convex shape it belongs to.
void AddFacet(MeshFaces& out, glm::vec3 centre, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    std::array<glm::vec3, 4> all{a, b, c, d};
    std::array<glm::vec3, 4> kept{};
    std::uint8_t count = 0;
    // The sum of the diagonals makes the merging distance below scale with the facet.
    float extent = glm::length(c - a) + glm::length(d - b);
    // Each corner is compared with the one before it, wrapping round, and dropped when they nearly
    // coincide. A tolerance is needed because rounding keeps pole points from being exactly equal.
    for (int i = 0; i < 4; ++i)
        if (glm::length(all[i] - all[(i + 3) % 4]) > extent * 1e-4f) kept[count++] = all[i];
    if (count < 3) return;
    // Newell's normal uses every corner, so a thin facet near a pole still gets a sound one.
    glm::vec3 n{0.0f};
    for (int i = 0; i < count; ++i) n += glm::cross(kept[i], kept[(i + 1) % count]);
    if (glm::dot(n, n) < 1e-20f) return;  // a facet squeezed to a line adds nothing
    n = glm::normalize(n);
    glm::vec3 middle{0.0f};
    for (int i = 0; i < count; ++i) middle += kept[i];
    middle /= static_cast<float>(count);
    // The corners are reversed along with the normal, so they stay counter-clockwise seen from
    // outside.
    if (glm::dot(n, middle - centre) < 0.0f) {
        n = -n;
        std::reverse(kept.begin(), kept.begin() + count);
    }
    // A triangle repeats its last corner in the unused slot; count stays 3.
    if (count == 3) kept[3] = kept[2];
    out.push_back({kept, count, n});
}

// Leaves both ends open: Cylinder adds flat caps and Capsule adds half spheres.
void CylinderSides(glm::vec3 size, MeshFaces& out, int segments) {
    glm::vec3 h = size * 0.5f;
    for (int j = 0; j < segments; ++j) {
        float a0 = Tau * static_cast<float>(j) / static_cast<float>(segments);
        float a1 = Tau * static_cast<float>(j + 1) / static_cast<float>(segments);
        glm::vec3 r0{h.x * std::cos(a0), 0, h.z * std::sin(a0)},
            r1{h.x * std::cos(a1), 0, h.z * std::sin(a1)};
        glm::vec3 up{0, h.y, 0};
        AddFacet(out, {0, 0, 0}, r0 - up, r0 + up, r1 + up, r1 - up);
    }
}

/// Rings of an ellipsoid between two latitudes, centred at `centre`.
void Band(MeshFaces& out, glm::vec3 centre, glm::vec3 r, float lat0, float lat1, int rings, int segments) {
    for (int i = 0; i < rings; ++i) {
        float a0 = lat0 + (lat1 - lat0) * static_cast<float>(i) / static_cast<float>(rings);
        float a1 = lat0 + (lat1 - lat0) * static_cast<float>(i + 1) / static_cast<float>(rings);
        for (int j = 0; j < segments; ++j) {
            float o0 = Tau * static_cast<float>(j) / static_cast<float>(segments);
            float o1 = Tau * static_cast<float>(j + 1) / static_cast<float>(segments);
            AddFacet(out, centre, centre + OnEllipsoid(r, a0, o0), centre + OnEllipsoid(r, a1, o0),
                     centre + OnEllipsoid(r, a1, o1), centre + OnEllipsoid(r, a0, o1));
        }
    }
}

}  // namespace

void Box(glm::vec3 size, MeshFaces& out) {
    glm::vec3 h = size * 0.5f;
    // Takes signs and scales them by the half extents: p(1, -1, 1) of size (2, 4, 6) is (1, -2,
    // 3).
    auto p = [&](float x, float y, float z) { return glm::vec3(x * h.x, y * h.y, z * h.z); };
    AddQuad(out, p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), {0, 1, 0});
    AddQuad(out, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), {0, -1, 0});
    AddQuad(out, p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), {1, 0, 0});
    AddQuad(out, p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), {-1, 0, 0});
    AddQuad(out, p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), {0, 0, 1});
    AddQuad(out, p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), {0, 0, -1});
}

void Cylinder(glm::vec3 size, MeshFaces& out, int segments) {
    CylinderSides(size, out, segments);
    glm::vec3 h = size * 0.5f;
    // Each cap is a fan of triangles around its middle; measured from the origin, the upper one
    // faces up and the lower one down.
    for (float side : {1.0f, -1.0f}) {
        for (int j = 0; j < segments; ++j) {
            float a0 = Tau * static_cast<float>(j) / static_cast<float>(segments);
            float a1 = Tau * static_cast<float>(j + 1) / static_cast<float>(segments);
            glm::vec3 centre{0, side * h.y, 0};
            glm::vec3 r0 = centre + glm::vec3(h.x * std::cos(a0), 0, h.z * std::sin(a0));
            glm::vec3 r1 = centre + glm::vec3(h.x * std::cos(a1), 0, h.z * std::sin(a1));
            // Passing r1 twice makes AddFacet drop one and keep a triangle.
            AddFacet(out, {0, 0, 0}, centre, r0, r1, r1);
        }
    }
}

void Sphere(glm::vec3 size, MeshFaces& out, int rings, int segments) {
    constexpr float HalfPi = Tau / 4.0f;
    Band(out, {0, 0, 0}, size * 0.5f, -HalfPi, HalfPi, rings, segments);
}

void Capsule(glm::vec3 size, MeshFaces& out, int rings, int segments) {
    constexpr float HalfPi = Tau / 4.0f;
    float radius = std::min(size.x, size.z) * 0.5f;
    // Size (1, 2, 1) gives radius 0.5 and half 0.5, so the round ends are centred at y 0.5 and
    // -0.5. When the height is no more than the diameter this is 0 and the halves meet as one
    // sphere.
    float half = std::max(size.y * 0.5f - radius, 0.0f);  // half the straight part
    glm::vec3 r{radius, radius, radius};
    Band(out, {0, half, 0}, r, 0.0f, HalfPi, rings, segments);
    Band(out, {0, -half, 0}, r, -HalfPi, 0.0f, rings, segments);
    // Without a straight part the sides would have no height, so they are left out.
    if (half > 0.0f) CylinderSides({radius * 2.0f, half * 2.0f, radius * 2.0f}, out, segments);
}

void Quad(glm::vec3 size, MeshFaces& out) {
    glm::vec3 h = size * 0.5f;
    // The depth in size.z is ignored; the last value marks the face as two-sided.
    out.push_back(
        {{glm::vec3(-h.x, -h.y, 0), glm::vec3(-h.x, h.y, 0), glm::vec3(h.x, h.y, 0), glm::vec3(h.x, -h.y, 0)},
         4,
         {0, 0, -1},
         true});
}

}  // namespace Gaolkeeper::MeshShapes
