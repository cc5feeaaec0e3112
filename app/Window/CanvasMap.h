#pragma once
// An affine map from a flat drawing space (canvas units, y up) to screen pixels (y down). A
// screen-space canvas maps by a scale; a world-space canvas or label, seen through the orthographic
// view, maps by a general affine map, so its texts and images are drawn skewed exactly as the view
// shows their plane.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Gaolkeeper {

/// A rectangle in canvas units: its lower-left corner and its size.
struct CanvasRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 Centre() const { return min + size * 0.5f; }
};

struct CanvasMap {
    glm::vec2 origin{0.0f};
    glm::vec2 xAxis{1.0f, 0.0f};
    glm::vec2 yAxis{0.0f, -1.0f};

    /// The screen-space map of a canvas drawn `scale` pixels per unit on a screen `height` pixels high.
    static CanvasMap Screen(float scale, float height) {
        return {{0.0f, height}, {scale, 0.0f}, {0.0f, -scale}};
    }

    glm::vec2 operator()(glm::vec2 p) const { return origin + p.x * xAxis + p.y * yAxis; }
    /// Pixels per unit along the canvas's vertical (what sizes its text).
    float Scale() const { return glm::length(yAxis); }
    /// True when the map only scales and moves (to within a thousandth: a canvas turned to face the
    /// view comes out of the maths a hair off): drawing may then use plain screen rectangles, which
    /// the software renderer also draws without the seam of two textured triangles.
    bool AxisAligned() const {
        float tolerance = 1e-3f * (std::abs(xAxis.x) + std::abs(yAxis.y));
        return std::abs(xAxis.y) <= tolerance && std::abs(yAxis.x) <= tolerance && xAxis.x > 0.0f &&
               yAxis.y < 0.0f;
    }
};

}  // namespace Gaolkeeper
