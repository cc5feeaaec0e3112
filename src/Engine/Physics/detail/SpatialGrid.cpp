#include "Engine/Physics/detail/SpatialGrid.h"

#include <bit>

namespace Engine::Physics {

namespace {

// Far enough for any scene, small enough that cell counts never overflow; NaN lands on the limit.
constexpr float CellLimit = 1 << 20;

// The floor of the scaled coordinate, clamped to the limit. Since the limit is a whole number, the
// clamp may come first; within it the conversion truncates exactly, and a negative fraction is one
// further down. Cheaper than std::floor, with the same cell for every input.
std::int32_t CellOf(float coordinate, float inverseCellSize) {
    const float scaled = coordinate * inverseCellSize;
    if (!(scaled >= -CellLimit)) return -static_cast<std::int32_t>(CellLimit);
    if (scaled > CellLimit) return static_cast<std::int32_t>(CellLimit);
    const auto truncated = static_cast<std::int32_t>(scaled);
    return truncated - (static_cast<float>(truncated) > scaled ? 1 : 0);
}

}  // namespace

void SpatialGrid::Reset(float cellSize) {
    _inverseCellSize = 1.0f / cellSize;
    if (++_generation == 0) {  // wrapped: stale slots could read as current
        for (Slot& s : _slots) s.generation = 0;
        _generation = 1;
    }
    _cellCount = 0;
    _entries.clear();
    _freeEntries = None;
    _large.clear();
    _all.clear();
}

SpatialGrid::Cells SpatialGrid::CellsOf(const Aabb& box) const {
    return {CellOf(box.min.x, _inverseCellSize), CellOf(box.min.z, _inverseCellSize),
            CellOf(box.max.x, _inverseCellSize), CellOf(box.max.z, _inverseCellSize)};
}

SpatialGrid::Slot& SpatialGrid::Find(std::uint64_t key) {
    std::size_t mask = _slots.size() - 1;
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (_slots[i].generation == _generation && _slots[i].key != key) i = (i + 1) & mask;
    return _slots[i];
}

void SpatialGrid::Grow() {
    std::vector<Slot> old(_slots.size() * 2);
    old.swap(_slots);
    for (const Slot& s : old)
        if (s.generation == _generation) Find(s.key) = s;
}

std::uint32_t SpatialGrid::NewEntry(std::uint32_t id, std::uint32_t next) {
    if (_freeEntries == None) {
        _entries.push_back({id, next});
        return static_cast<std::uint32_t>(_entries.size() - 1);
    }
    std::uint32_t e = _freeEntries;
    _freeEntries = _entries[e].next;
    _entries[e] = {id, next};
    return e;
}

void SpatialGrid::Insert(std::uint32_t id, const Cells& range) {
    if (id >= _marks.size()) {
        std::size_t size = std::max<std::size_t>(id + 1, _marks.size() * 2);
        _marks.resize(size, 0u);
        _allAt.resize(size, 0u);
    }
    _allAt[id] = static_cast<std::uint32_t>(_all.size());
    _all.push_back(id);
    if (range.Count() > MaxCellsPerBox) {
        _large.push_back(id);
        return;
    }
    for (std::int32_t x = range.x0; x <= range.x1; ++x)
        for (std::int32_t z = range.z0; z <= range.z1; ++z) {
            if (2 * (_cellCount + 1) > _slots.size()) Grow();  // at most half full keeps probes short
            Slot& slot = Find(Key(x, z));
            if (slot.generation != _generation) {
                slot = {Key(x, z), _generation, None};
                ++_cellCount;
            }
            slot.head = NewEntry(id, slot.head);
        }
}

void SpatialGrid::Remove(std::uint32_t id, const Cells& range) {
    std::uint32_t last = _all.back();
    _all[_allAt[id]] = last;
    _allAt[last] = _allAt[id];
    _all.pop_back();
    if (range.Count() > MaxCellsPerBox) {
        std::erase(_large, id);
        return;
    }
    // An emptied cell keeps its slot (open addressing has no holes); the next Reset clears it.
    for (std::int32_t x = range.x0; x <= range.x1; ++x)
        for (std::int32_t z = range.z0; z <= range.z1; ++z) {
            Slot& slot = Find(Key(x, z));
            if (slot.generation != _generation) continue;
            for (std::uint32_t* link = &slot.head; *link != None; link = &_entries[*link].next) {
                if (_entries[*link].id != id) continue;
                std::uint32_t e = *link;
                *link = _entries[e].next;
                _entries[e].next = _freeEntries;
                _freeEntries = e;
                break;
            }
        }
}

}  // namespace Engine::Physics
