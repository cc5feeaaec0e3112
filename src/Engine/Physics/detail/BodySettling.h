#pragma once
// The motion half of a physics step, on plain data: each falling body gains its acceleration,
// moves by its velocity, and lands on the floor, on a support below it, or on a body that landed
// earlier in the same step. Bodies are taken lowest first, so a pile settles from the bottom up.
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Aabb.h"
#include "Engine/Physics/detail/SpatialGrid.h"

namespace Engine::Physics {

struct SettlingBody {
    /// The body's solid shape (a point at its position when it has none).
    Aabb bounds;
    bool hasShape = false;
    glm::vec3 velocity{0.0f};
    glm::vec3 acceleration{0.0f};
    /// Results: how far the body moved and whether it stands on something.
    glm::vec3 offset{0.0f};
    bool resting = false;
};

/// How far a body may sink into a surface and still be set back on top of it (rounding, and
/// the fall of one step at rest).
constexpr float ContactSlop = 0.005f;

/// Moves `bodies` over one step of `dt` seconds. `supports` are the solid shapes that do not fall
/// (static volumes, kinematic bodies, movers); a body lands on a support whose footprint meets its
/// own and whose top is not above the body's bottom.
void SettleBodies(std::vector<SettlingBody>& bodies, const std::vector<Aabb>& supports, float floorHeight,
                  float dt, float cellSize, SpatialGrid& grid);

}  // namespace Engine::Physics
