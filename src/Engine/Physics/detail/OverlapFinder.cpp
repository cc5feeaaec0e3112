#include "Engine/Physics/detail/OverlapFinder.h"

namespace Engine::Physics {

void OverlapFinder::Find(const std::vector<OverlapProxy>& proxies, float cellSize,
                         std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) {
    pairs.clear();
    _grid.Reset(cellSize);
    auto count = static_cast<std::uint32_t>(proxies.size());
    for (std::uint32_t i = 0; i < count; ++i) _grid.Insert(i, proxies[i].bounds);
    for (std::uint32_t i = 0; i < count; ++i) {
        const OverlapProxy& p = proxies[i];
        if (!p.moving) continue;
        _grid.Query(p.bounds, [&](std::uint32_t j) {
            const OverlapProxy& q = proxies[j];
            // Two moving volumes meet in both their queries: the lower index keeps the pair.
            if (j == i || (q.moving && j < i)) return;
            if (!p.trigger && !q.trigger) return;
            if (p.bounds.Overlaps(q.bounds) && ShapesOverlap(p.shape, q.shape)) pairs.emplace_back(i, j);
        });
    }
}

}  // namespace Engine::Physics
