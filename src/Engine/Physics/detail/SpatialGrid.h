#pragma once
// The broad phase: a uniform grid over the ground plane (x, z) that files boxes under the cells they
// cover, so a query meets only the boxes near it. A box wider than a few cells goes on a short list
// that every query meets, so a large floor volume costs one entry, not thousands.
//
// A grid is either rebuilt every step (Reset, then Insert) or kept and changed box by box (Insert,
// Remove). Cells live in an open-addressed table whose slots are emptied all at once by a new
// generation number, and each cell's boxes are a chain through one shared list of entries, whose
// removed entries are taken again by later inserts. Nothing is freed between steps.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Engine/Core/Aabb.h"

namespace Engine::Physics {

class SpatialGrid {
public:
    /// A box covering more cells than this is kept on the list every query meets.
    static constexpr int MaxCellsPerBox = 64;

    /// The cells a box covers, as the grid files and queries it; a caller that files the same box
    /// several times (or queries with it) may work them out once. Valid until the cell size changes.
    struct Cells {
        std::int32_t x0, z0, x1, z1;
        std::int64_t Count() const { return std::int64_t(x1 - x0 + 1) * (z1 - z0 + 1); }
        bool operator==(const Cells&) const = default;
    };

    /// Empties the grid and sets the cell size.
    void Reset(float cellSize);
    Cells CellsOf(const Aabb& box) const;
    void Insert(std::uint32_t id, const Aabb& box) { Insert(id, CellsOf(box)); }
    void Insert(std::uint32_t id, const Cells& cells);
    /// Takes out `id`, inserted under `cells`.
    void Remove(std::uint32_t id, const Cells& cells);
    /// Calls `visit(id)` once for every inserted box filed in a cell `box` covers (possible overlaps;
    /// the caller tests the boxes themselves).
    template <typename F>
    void Query(const Aabb& box, F&& visit) {
        Query(CellsOf(box), visit);
    }
    template <typename F>
    void Query(const Cells& cells, F&& visit);

private:
    static constexpr std::uint32_t None = 0xffffffffu;
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;  // the slot holds a cell only in the current generation
        std::uint32_t head = None;     // the cell's last entry
    };
    struct Entry {
        std::uint32_t id;
        std::uint32_t next;
    };

    static std::uint64_t Key(std::int32_t x, std::int32_t z) {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(z);
    }
    /// The slot of the cell `key`, or of the empty place where it would go.
    Slot& Find(std::uint64_t key);
    void Grow();
    std::uint32_t NewEntry(std::uint32_t id, std::uint32_t next);
    bool Mark(std::uint32_t id) {
        if (_marks[id] == _query) return false;
        _marks[id] = _query;
        return true;
    }

    float _inverseCellSize = 1.0f;
    std::vector<Slot> _slots = std::vector<Slot>(64);
    std::uint32_t _generation = 1;
    std::size_t _cellCount = 0;
    std::vector<Entry> _entries;
    std::uint32_t _freeEntries = None;  // a chain of removed entries
    std::vector<std::uint32_t> _large;
    std::vector<std::uint32_t> _all;
    std::vector<std::uint32_t> _allAt;  // per id: its place in _all
    std::vector<std::uint32_t> _marks;  // per id: the last query that visited it
    std::uint32_t _query = 0;
};

template <typename F>
void SpatialGrid::Query(const Cells& range, F&& visit) {
    if (++_query == 0) {  // the counter wrapped: old marks could read as current
        std::fill(_marks.begin(), _marks.end(), 0u);
        _query = 1;
    }
    if (range.Count() > MaxCellsPerBox) {
        for (std::uint32_t id : _all) visit(id);
        return;
    }
    for (std::uint32_t id : _large)
        if (Mark(id)) visit(id);
    for (std::int32_t x = range.x0; x <= range.x1; ++x)
        for (std::int32_t z = range.z0; z <= range.z1; ++z) {
            const Slot& slot = Find(Key(x, z));
            if (slot.generation != _generation) continue;
            for (std::uint32_t e = slot.head; e != None; e = _entries[e].next)
                if (Mark(_entries[e].id)) visit(_entries[e].id);
        }
}

}  // namespace Engine::Physics
