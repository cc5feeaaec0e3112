#include "Engine/Physics/detail/BodySettling.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Engine::Physics {

namespace {

// Footprints on the ground plane must share some area: a bill whose edge only touches a box's
// edge falls past it.
bool FootprintsMeet(const Aabb& a, const Aabb& b) {
    constexpr float Margin = 1e-4f;
    return a.min.x < b.max.x - Margin && b.min.x < a.max.x - Margin && a.min.z < b.max.z - Margin &&
           b.min.z < a.max.z - Margin;
}

// The lowest top of `boxes` (infinity for none); a box with no number for a top is no support.
float LowestTop(const std::vector<Aabb>& boxes) {
    float lowest = std::numeric_limits<float>::infinity();
    for (const Aabb& box : boxes)
        if (box.max.y < lowest) lowest = box.max.y;
    return lowest;
}

}  // namespace

void BodySettling::Settle(std::vector<SettlingBody>& bodies, const std::vector<Aabb>& standing,
                          const std::vector<Aabb>& moving, float floorHeight, float dt, float cellSize) {
    _tops.clear();
    _gridded = bodies.size() > FewBodies;
    if (!_gridded) {
        // Every support a body can land on shares a cell with it, so looking at all of them finds
        // the same highest top as the grid's candidates do. A body whose bottom is below every
        // support's top lands on none of them (a bill on the floor the figures walk on), so it
        // need not look at them.
        const float lowest = std::min(LowestTop(standing), LowestTop(moving));
        SettleInOrder(bodies, floorHeight, dt, [&](auto&& consider) {
            if (!(consider.reach < lowest)) {
                for (const Aabb& s : standing) consider(s);
                for (const Aabb& s : moving) consider(s);
            }
            for (const Aabb& s : _tops) consider(s);
        });
        return;
    }
    _tops.insert(_tops.end(), standing.begin(), standing.end());
    _tops.insert(_tops.end(), moving.begin(), moving.end());
    _grid.Reset(cellSize);
    for (std::size_t i = 0; i < _tops.size(); ++i) _grid.Insert(static_cast<std::uint32_t>(i), _tops[i]);
    SettleInOrder(bodies, floorHeight, dt, [&](auto&& consider) {
        _grid.Query(consider.moved, [&](std::uint32_t id) { consider(_tops[id]); });
    });
}

template <typename ForEachSupport>
void BodySettling::SettleInOrder(std::vector<SettlingBody>& bodies, float floorHeight, float dt,
                                 ForEachSupport&& forEach) {
    _order.resize(bodies.size());
    std::iota(_order.begin(), _order.end(), std::size_t{0});
    std::stable_sort(_order.begin(), _order.end(), [&](std::size_t a, std::size_t b) {
        return bodies[a].bounds.min.y < bodies[b].bounds.min.y;
    });

    // The highest top under a moved body that it reaches down to, above the floor.
    struct Highest {
        Aabb moved;
        float reach;  // the body's bottom and the slop
        float top;
        void operator()(const Aabb& support) {
            if (support.max.y <= reach && support.max.y > top && FootprintsMeet(moved, support))
                top = support.max.y;
        }
    };
    for (std::size_t index : _order) {
        SettlingBody& body = bodies[index];
        body.velocity += body.acceleration * dt;
        glm::vec3 offset = body.velocity * dt;
        float bottom = body.bounds.min.y;
        // A maximum: the supports may be met in any order. (Tops that compare equal hold the same
        // bits but for a signed zero, and a zero never rises above the floor at 0 the world uses.)
        Highest highest{body.bounds.Moved(offset), bottom + ContactSlop, floorHeight};
        forEach(highest);
        const float top = highest.top;
        body.resting = highest.moved.min.y <= top;
        if (body.resting) {
            offset.y = top - bottom;
            body.velocity.y = std::max(body.velocity.y, 0.0f);
        }
        body.offset = offset;
        body.bounds = body.bounds.Moved(offset);
        // A body at rest carries the ones that land on it later in this step.
        if (body.resting && body.hasShape) {
            if (_gridded) _grid.Insert(static_cast<std::uint32_t>(_tops.size()), body.bounds);
            _tops.push_back(body.bounds);
        }
    }
}

}  // namespace Engine::Physics
