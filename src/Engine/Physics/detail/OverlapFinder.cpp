#include "Engine/Physics/detail/OverlapFinder.h"

#include <algorithm>
#include <iterator>

#include "Engine/Core/Errors.h"

namespace Engine::Physics {

namespace {

// Each pair is tested the same way round, whichever of the two changed: the moving one first, or
// the lower id of two moving ones.
bool ShapesMeet(std::uint32_t i, const OverlapProxy& p, std::uint32_t j, const OverlapProxy& q) {
    const bool pFirst = p.moving != q.moving ? p.moving : i < j;
    return pFirst ? ShapesOverlap(p.shape, q.shape) : ShapesOverlap(q.shape, p.shape);
}

// Filing one by one costs about twice a rebuild's share per proxy: past a quarter, rebuild.
bool Crowded(std::size_t changes, std::size_t count) {
    return changes > std::max<std::size_t>(64, count / 4);
}

}  // namespace

void OverlapFinder::SetCellSize(float cellSize) {
    if (!(cellSize > 0.0f)) throw ArgumentOutOfRangeError("cellSize", "the cell size must be above 0");
    if (cellSize == _cellSize) return;
    _cellSize = cellSize;
    Refile();
    Rebuild(false);
    Rebuild(true);
}

void OverlapFinder::MarkChanged(std::uint32_t id) {
    Place& place = _places[id];
    if (place.changed) return;
    place.changed = true;
    _changed.push_back(id);
}

void OverlapFinder::LeaveMoving(std::uint32_t id) {
    std::uint32_t last = _moving.back();
    _moving[_places[id].movingAt] = last;
    _places[last].movingAt = _places[id].movingAt;
    _moving.pop_back();
}

void OverlapFinder::Set(std::uint32_t id, const OverlapProxy& proxy) {
    if (id >= _places.size()) _places.resize(id + 1);
    MarkChanged(id);
    Place& place = _places[id];
    const bool wasMoving = place.present && place.proxy.moving;
    if (wasMoving && !proxy.moving) LeaveMoving(id);
    if (!wasMoving && proxy.moving) {
        place.movingAt = static_cast<std::uint32_t>(_moving.size());
        _moving.push_back(id);
    }
    place.proxy = proxy;
    place.present = true;
}

void OverlapFinder::Clear(std::uint32_t id) {
    if (!Has(id)) return;
    MarkChanged(id);
    if (_places[id].proxy.moving) LeaveMoving(id);
    _places[id].present = false;
}

void OverlapFinder::Rebuild(bool moving) {
    Filing& filing = FilingOf(moving);
    filing.grid.Reset(_cellSize);
    filing.count = 0;
    for (std::uint32_t id = 0; id < _places.size(); ++id) {
        Place& place = _places[id];
        if (!place.present || place.proxy.moving != moving) continue;
        place.cells = filing.grid.CellsOf(place.proxy.bounds);
        filing.grid.Insert(id, place.cells);
        ++filing.count;
        place.filed = true;
        place.filedMoving = moving;
        place.filedCells = place.cells;
    }
}

void OverlapFinder::Refile() {
    // A proxy set again within the very cells it is filed under (a figure that took a step inside
    // its cells) stays filed where it is. Both grids have the same cells, so either gives them.
    for (std::uint32_t id : _changed) {
        Place& place = _places[id];
        if (place.present) place.cells = _standing.grid.CellsOf(place.proxy.bounds);
        place.stays = place.filed && place.present && place.filedMoving == place.proxy.moving &&
                      place.filedCells == place.cells;
    }
    for (std::uint32_t id : _changed) {
        const Place& place = _places[id];
        if (place.stays) continue;
        if (place.filed) ++FilingOf(place.filedMoving).changes;
        if (place.present) ++FilingOf(place.proxy.moving).changes;
    }
    const bool rebuildStanding = Crowded(_standing.changes, _standing.count);
    const bool rebuildMoving = Crowded(_movingGrid.changes, _movingGrid.count);
    auto rebuilt = [&](bool moving) { return moving ? rebuildMoving : rebuildStanding; };
    // Out first: a proxy may go from one grid to the other.
    for (std::uint32_t id : _changed) {
        Place& place = _places[id];
        if (!place.filed || place.stays) continue;
        place.filed = false;
        if (rebuilt(place.filedMoving)) continue;
        Filing& filing = FilingOf(place.filedMoving);
        filing.grid.Remove(id, place.filedCells);
        --filing.count;
    }
    for (std::uint32_t id : _changed) {
        Place& place = _places[id];
        if (!place.present || place.stays || rebuilt(place.proxy.moving)) continue;
        Filing& filing = FilingOf(place.proxy.moving);
        filing.grid.Insert(id, place.cells);
        ++filing.count;
        place.filed = true;
        place.filedMoving = place.proxy.moving;
        place.filedCells = place.cells;
    }
    if (rebuildStanding) Rebuild(false);
    if (rebuildMoving) Rebuild(true);
    _standing.changes = _movingGrid.changes = 0;
}

void OverlapFinder::Find() {
    Refile();
    // The pairs kept from the last find stay in order; the few new ones are sorted and merged in.
    std::erase_if(_found,
                  [this](const Pair& f) { return _places[f.first].changed || _places[f.second].changed; });
    _fresh.clear();
    auto found = [this](std::uint32_t i, std::uint32_t j) {
        std::uint32_t ki = _places[i].proxy.key, kj = _places[j].proxy.key;
        if (kj < ki || (kj == ki && j < i)) {
            std::swap(i, j);
            std::swap(ki, kj);
        }
        _fresh.push_back({(std::uint64_t(ki) << 32) | kj, i, j});
    };
    for (std::uint32_t i : _changed) {
        const Place& place = _places[i];
        if (!place.present) continue;
        const OverlapProxy& p = place.proxy;
        // Two changed proxies meet in both their queries: the lower id keeps the pair.
        auto visit = [&](std::uint32_t j) {
            if (j == i || (_places[j].changed && j < i)) return;
            // The cheap tests first, in the loop: most neighbours are no trigger or out of reach.
            const OverlapProxy& q = _places[j].proxy;
            if ((p.trigger || q.trigger) && p.bounds.Overlaps(q.bounds) && ShapesMeet(i, p, j, q))
                found(i, j);
        };
        if (p.moving) _standing.grid.Query(place.cells, visit);
        _movingGrid.grid.Query(place.cells, visit);
    }
    for (std::uint32_t id : _changed) _places[id].changed = false;
    _changed.clear();
    if (!_fresh.empty()) {
        std::sort(_fresh.begin(), _fresh.end());
        _merged.clear();
        std::merge(_found.begin(), _found.end(), _fresh.begin(), _fresh.end(), std::back_inserter(_merged));
        _found.swap(_merged);
    }
}

}  // namespace Engine::Physics
