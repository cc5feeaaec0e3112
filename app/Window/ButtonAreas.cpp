/*
 * Keeps the button quads in the order they were added and searches them from the last to the
 * first, so a later button wins where two overlap. TapPoint runs its candidate back through
 * ButtonAt, so both follow the same rule about what covers what.
 */
#include "Window/ButtonAreas.h"

namespace Gaolkeeper {
namespace {

/// Whether `p` lies inside the convex quad `q` (either winding).
bool InsideQuad(const glm::vec2 (&q)[4], glm::vec2 p) {
    // The point is inside when it lies on the same side of all four edges. For the square (0,0),
    // (10,0), (10,10), (0,10), the point (15,5) gives +50 on the first edge and -50 on the second,
    // so it is outside.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        glm::vec2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
        // A point exactly on an edge's line takes no side, so the border counts as inside.
        if (s == 0) continue;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

}  // namespace

void ButtonAreas::Add(Engine::Button& button, const glm::vec2 (&corners)[4]) {
    Area area{Engine::Ref<Engine::Button>(&button), {}};
    for (int i = 0; i < 4; ++i) area.corners[i] = corners[i];
    _areas.push_back(area);
}

Engine::Button* ButtonAreas::ButtonAt(glm::vec2 point) const {
    for (auto it = _areas.rbegin(); it != _areas.rend(); ++it)
        if (auto* button = it->button.Get(); button && InsideQuad(it->corners, point)) return button;
    return nullptr;
}

std::optional<glm::vec2> ButtonAreas::TapPoint(const Engine::Button& button) const {
    for (auto it = _areas.rbegin(); it != _areas.rend(); ++it) {
        if (it->button.Get() != &button) continue;
        const glm::vec2 middle = (it->corners[0] + it->corners[1] + it->corners[2] + it->corners[3]) * 0.25f;
        // If something else covers this middle, the search goes on to the same button's next area
        // down.
        if (ButtonAt(middle) == &button) return middle;
    }
    return std::nullopt;
}

}  // namespace Gaolkeeper
