#pragma once
// The detection half of a physics step, on plain data: which pairs of volumes overlap under the
// pair rules (at least one a trigger, at least one moving). Only moving volumes ask the grids, so the
// cost follows the number of moving volumes and their neighbours.
//
// The finder keeps every proxy between steps. Standing ones are filed once in a lasting grid and
// filed again only when set anew, so a standing volume that does not move costs nothing; moving
// ones are filed in a grid of their own, rebuilt by each Find. When many standing proxies change
// between two finds, the lasting grid is rebuilt at once rather than changed one by one.
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Core/Aabb.h"
#include "Engine/Physics/WorldShape.h"
#include "Engine/Physics/detail/SpatialGrid.h"

namespace Engine::Physics {

struct OverlapProxy {
    WorldShape shape;
    Aabb bounds;
    bool moving = false;
    bool trigger = false;
};

class OverlapFinder {
public:
    /// The grid cell edge; changing it files every standing proxy again. Must be above 0.
    void SetCellSize(float cellSize);
    /// Places proxy `id`, new or replacing the one set before. Ids are small numbers the caller
    /// keeps dense (a volume's slot).
    void Set(std::uint32_t id, const OverlapProxy& proxy);
    /// Takes proxy `id` out of every pair until it is set again.
    void Clear(std::uint32_t id);
    bool Has(std::uint32_t id) const { return id < _places.size() && _places[id].present; }
    const OverlapProxy& Proxy(std::uint32_t id) const { return _places[id].proxy; }
    /// The ids of the moving proxies set.
    const std::vector<std::uint32_t>& Moving() const { return _moving; }

    /// Replaces `pairs` with the id pairs of overlapping proxies, each pair once.
    void Find(std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs);

private:
    struct Place {
        OverlapProxy proxy;
        bool present = false;
        std::uint32_t movingAt = 0;  // a moving proxy's place in _moving
    };
    void Unfile(std::uint32_t id);
    /// Files a standing proxy, or leaves it to the rebuild once too many changed since the last find.
    void File(std::uint32_t id);
    void RebuildStanding();
    template <typename F>
    void Test(std::uint32_t i, const OverlapProxy& p, std::uint32_t j, F&& found) const;

    float _cellSize = 1.0f;  // the grids' own default
    std::vector<Place> _places;
    std::vector<std::uint32_t> _moving;
    std::size_t _standingCount = 0;
    std::size_t _standingChanges = 0;  // since the last find
    bool _rebuild = false;             // the lasting grid is stale until the next find rebuilds it
    SpatialGrid _standing;
    SpatialGrid _movingGrid;
};

}  // namespace Engine::Physics
