#pragma once
// The detection half of a physics step, on plain data: which pairs of volumes overlap under the
// pair rules (at least one a trigger, at least one moving). Only moving volumes ask the grid, so the
// cost follows the number of moving volumes and their neighbours.
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Core/Aabb.h"
#include "Engine/Physics/detail/SpatialGrid.h"
#include "Engine/Physics/WorldShape.h"

namespace Engine::Physics {

struct OverlapProxy {
    WorldShape shape;
    Aabb bounds;
    bool moving = false;
    bool trigger = false;
};

class OverlapFinder {
public:
    /// Replaces `pairs` with the index pairs of overlapping proxies, each pair once.
    void Find(const std::vector<OverlapProxy>& proxies, float cellSize,
              std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs);

private:
    SpatialGrid _grid;
};

}  // namespace Engine::Physics
