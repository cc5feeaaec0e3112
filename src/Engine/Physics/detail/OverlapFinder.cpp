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
    for (int kind = 0; kind < Kinds; ++kind) Rebuild(kind);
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

void OverlapFinder::Rebuild(int kind) {
    Filing& filing = _filings[kind];
    filing.grid.Reset(_cellSize);
    filing.count = 0;
    for (std::uint32_t id = 0; id < _places.size(); ++id) {
        Place& place = _places[id];
        if (!place.present || KindOf(place.proxy) != kind) continue;
        place.cells = filing.grid.CellsOf(place.proxy.bounds);
        filing.grid.Insert(id, place.cells);
        ++filing.count;
        place.filed = true;
        place.filedKind = static_cast<std::uint8_t>(kind);
        place.filedCells = place.cells;
    }
}

void OverlapFinder::Refile() {
    // A proxy set again within the very cells it is filed under (a figure that took a step inside
    // its cells) stays filed where it is. All grids have the same cells, so any gives them.
    for (std::uint32_t id : _changed) {
        Place& place = _places[id];
        if (place.present) place.cells = _filings[0].grid.CellsOf(place.proxy.bounds);
        place.stays = place.filed && place.present && place.filedKind == KindOf(place.proxy) &&
                      place.filedCells == place.cells;
    }
    for (std::uint32_t id : _changed) {
        const Place& place = _places[id];
        if (place.stays) continue;
        if (place.filed) ++_filings[place.filedKind].changes;
        if (place.present) ++_filings[KindOf(place.proxy)].changes;
    }
    bool rebuilt[Kinds];
    for (int kind = 0; kind < Kinds; ++kind)
        rebuilt[kind] = Crowded(_filings[kind].changes, _filings[kind].count);
    // Out first: a proxy may go from one grid to another.
    for (std::uint32_t id : _changed) {
        Place& place = _places[id];
        if (!place.filed || place.stays) continue;
        place.filed = false;
        if (rebuilt[place.filedKind]) continue;
        Filing& filing = _filings[place.filedKind];
        filing.grid.Remove(id, place.filedCells);
        --filing.count;
    }
    for (std::uint32_t id : _changed) {
        Place& place = _places[id];
        if (!place.present || place.stays) continue;
        const int kind = KindOf(place.proxy);
        if (rebuilt[kind]) continue;
        Filing& filing = _filings[kind];
        filing.grid.Insert(id, place.cells);
        ++filing.count;
        place.filed = true;
        place.filedKind = static_cast<std::uint8_t>(kind);
        place.filedCells = place.cells;
    }
    for (int kind = 0; kind < Kinds; ++kind) {
        if (rebuilt[kind]) Rebuild(kind);
        _filings[kind].changes = 0;
    }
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
        // Only the grids of the kinds it pairs with, so every neighbour met is one it may pair with.
        auto visit = [&](std::uint32_t j) {
            if (j == i || (_places[j].changed && j < i)) return;
            const OverlapProxy& q = _places[j].proxy;
            if (p.bounds.Overlaps(q.bounds) && ShapesMeet(i, p, j, q)) found(i, j);
        };
        // An empty grid (no moving triggers, say) has nothing to meet.
        const int kind = KindOf(p);
        for (int other = 0; other < Kinds; ++other)
            if (KindsPair(kind, other) && _filings[other].count > 0)
                _filings[other].grid.Query(place.cells, visit);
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
