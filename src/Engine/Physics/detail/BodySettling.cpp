#include "Engine/Physics/detail/BodySettling.h"

#include <algorithm>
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

}  // namespace

void SettleBodies(std::vector<SettlingBody>& bodies, const std::vector<Aabb>& supports, float floorHeight,
                  float dt, float cellSize, SpatialGrid& grid) {
    std::vector<Aabb> tops = supports;
    grid.Reset(cellSize);
    for (std::size_t i = 0; i < tops.size(); ++i) grid.Insert(static_cast<std::uint32_t>(i), tops[i]);

    std::vector<std::size_t> order(bodies.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return bodies[a].bounds.min.y < bodies[b].bounds.min.y;
    });

    for (std::size_t index : order) {
        SettlingBody& body = bodies[index];
        body.velocity += body.acceleration * dt;
        glm::vec3 offset = body.velocity * dt;
        Aabb moved = body.bounds.Moved(offset);
        float bottom = body.bounds.min.y;
        float top = floorHeight;
        grid.Query(moved, [&](std::uint32_t id) {
            const Aabb& support = tops[id];
            if (support.max.y <= bottom + ContactSlop && support.max.y > top &&
                FootprintsMeet(moved, support))
                top = support.max.y;
        });
        body.resting = moved.min.y <= top;
        if (body.resting) {
            offset.y = top - bottom;
            body.velocity.y = std::max(body.velocity.y, 0.0f);
        }
        body.offset = offset;
        body.bounds = body.bounds.Moved(offset);
        // A body at rest carries the ones that land on it later in this step.
        if (body.resting && body.hasShape) {
            grid.Insert(static_cast<std::uint32_t>(tops.size()), body.bounds);
            tops.push_back(body.bounds);
        }
    }
}

}  // namespace Engine::Physics
