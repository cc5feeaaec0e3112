#pragma once
// An axis-aligned box in world space, given by its lowest and highest corner: the bounds of a
// volume, what the broad phase sorts and what the window draws.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    /// Boxes that only touch count as overlapping.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    Aabb Moved(glm::vec3 offset) const { return {min + offset, max + offset}; }
    Aabb Union(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

}  // namespace Engine
