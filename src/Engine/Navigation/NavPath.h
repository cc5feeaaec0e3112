#pragma once
// A path over the navigation mesh as straight legs between corners.
#include <vector>

#include <glm/vec3.hpp>

namespace Engine {

enum class NavPathStatus {
    /// No path: the start or the destination is not on the mesh.
    Invalid,
    /// The destination cannot be reached with the area mask: the path ends at the nearest point that can.
    Partial,
    Complete,
};

/// The corners of a path, from the start to the end, both included.
struct NavPath {
    std::vector<glm::vec3> corners;
    NavPathStatus status = NavPathStatus::Invalid;

    /// The sum of the straight legs between the corners.
    float Length() const;
};

}  // namespace Engine
