#include "Engine/Physics/detail/OverlapFinder.h"

#include <algorithm>

#include "Engine/Core/Errors.h"

namespace Engine::Physics {

void OverlapFinder::SetCellSize(float cellSize) {
    if (!(cellSize > 0.0f)) throw ArgumentOutOfRangeError("cellSize", "the cell size must be above 0");
    if (cellSize == _cellSize) return;
    _cellSize = cellSize;
    RebuildStanding();
}

void OverlapFinder::RebuildStanding() {
    _standing.Reset(_cellSize);
    for (std::uint32_t id = 0; id < _places.size(); ++id)
        if (_places[id].present && !_places[id].proxy.moving) _standing.Insert(id, _places[id].proxy.bounds);
    _rebuild = false;
}

void OverlapFinder::File(std::uint32_t id) {
    // Filing one by one costs about twice a rebuild's share per proxy: past a quarter, rebuild.
    if (!_rebuild && ++_standingChanges > std::max<std::size_t>(64, _standingCount / 4)) _rebuild = true;
    if (!_rebuild) _standing.Insert(id, _places[id].proxy.bounds);
}

void OverlapFinder::Unfile(std::uint32_t id) {
    Place& place = _places[id];
    if (!place.present) return;
    place.present = false;
    if (!place.proxy.moving) {
        --_standingCount;
        if (!_rebuild) _standing.Remove(id, place.proxy.bounds);
        return;
    }
    std::uint32_t last = _moving.back();
    _moving[place.movingAt] = last;
    _places[last].movingAt = place.movingAt;
    _moving.pop_back();
}

void OverlapFinder::Set(std::uint32_t id, const OverlapProxy& proxy) {
    if (id >= _places.size()) _places.resize(id + 1);
    Place& place = _places[id];
    // A moving proxy set again stays where it is in the list; it is filed by Find.
    if (place.present && place.proxy.moving && proxy.moving) {
        place.proxy = proxy;
        return;
    }
    Unfile(id);
    place.proxy = proxy;
    place.present = true;
    if (proxy.moving) {
        place.movingAt = static_cast<std::uint32_t>(_moving.size());
        _moving.push_back(id);
    } else {
        ++_standingCount;
        File(id);
    }
}

void OverlapFinder::Clear(std::uint32_t id) {
    if (id < _places.size()) Unfile(id);
}

template <typename F>
void OverlapFinder::Test(std::uint32_t i, const OverlapProxy& p, std::uint32_t j, F&& found) const {
    const OverlapProxy& q = _places[j].proxy;
    if ((p.trigger || q.trigger) && p.bounds.Overlaps(q.bounds) && ShapesOverlap(p.shape, q.shape))
        found(i, j);
}

void OverlapFinder::Find(std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) {
    pairs.clear();
    if (_rebuild) RebuildStanding();
    _standingChanges = 0;
    _movingGrid.Reset(_cellSize);
    for (std::uint32_t id : _moving) _movingGrid.Insert(id, _places[id].proxy.bounds);
    auto found = [&pairs](std::uint32_t i, std::uint32_t j) { pairs.emplace_back(i, j); };
    for (std::uint32_t i : _moving) {
        const OverlapProxy& p = _places[i].proxy;
        _standing.Query(p.bounds, [&](std::uint32_t j) { Test(i, p, j, found); });
        // Two moving proxies meet in both their queries: the lower id keeps the pair.
        _movingGrid.Query(p.bounds, [&](std::uint32_t j) {
            if (j > i) Test(i, p, j, found);
        });
    }
}

}  // namespace Engine::Physics
