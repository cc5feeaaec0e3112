#pragma once
// The shape of a volume placed in the world, and the exact overlap test between two of them. A
// sphere is a capsule without length, so the tests know two kinds: boxes (oriented) and rounded
// segments (spheres and capsules).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Aabb.h"

namespace Engine {

/// The kinds of volume. A capsule stands along its node's up axis.
enum class VolumeShape { Box, Sphere, Capsule };

struct WorldShape {
    VolumeShape shape = VolumeShape::Box;
    glm::vec3 centre{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    /// Box: half its size along its own axes.
    glm::vec3 halfExtents{0.0f};
    /// Sphere and capsule.
    float radius = 0.0f;
    /// Capsule: half the distance between the centres of its two end caps (0 for a sphere).
    float halfSegment = 0.0f;

    /// The ends of the segment a sphere or capsule rounds (both the centre for a sphere).
    glm::vec3 SegmentStart() const { return centre - Axis() * halfSegment; }
    glm::vec3 SegmentEnd() const { return centre + Axis() * halfSegment; }
    glm::vec3 Axis() const { return rotation * glm::vec3(0, 1, 0); }
    Aabb Bounds() const;
};

/// True when the shapes overlap or touch.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace Engine
