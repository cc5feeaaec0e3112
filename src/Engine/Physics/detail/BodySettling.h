#pragma once
// The motion half of a physics step, on plain data: each falling body gains its acceleration,
// moves by its velocity, and lands on the floor, on a support below it, or on a body that landed
// earlier in the same step. Bodies are taken lowest first, so a pile settles from the bottom up.
#include <cstddef>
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

/// Settles bodies step by step; it keeps what a step needs from one to the next, so a step
/// allocates nothing.
class BodySettling {
public:
    /// With at most this many bodies in a step, each body looks at every support: filing the
    /// supports in a grid costs more than that (a few bills falling among the figures).
    static constexpr std::size_t FewBodies = 32;

    /// Moves `bodies` over one step of `dt` seconds. `standing` and `moving` are the solid shapes
    /// that do not fall (static volumes; kinematic bodies and movers); a body lands on one whose
    /// footprint meets its own and whose top is not above the body's bottom.
    void Settle(std::vector<SettlingBody>& bodies, const std::vector<Aabb>& standing,
                const std::vector<Aabb>& moving, float floorHeight, float dt, float cellSize);

private:
    template <typename ForEachSupport>
    void SettleInOrder(std::vector<SettlingBody>& bodies, float floorHeight, float dt,
                       ForEachSupport&& forEach);

    // The step's supports and then its bodies at rest (only those when looked at one by one), by
    // id in `_grid` when it is used.
    std::vector<Aabb> _tops;
    bool _gridded = false;
    SpatialGrid _grid;
    std::vector<std::size_t> _order;
};

}  // namespace Engine::Physics
