#pragma once
// The detection half of a physics step, on plain data: which pairs of volumes overlap under the
// pair rules (at least one a trigger, at least one moving).
//
// The finder keeps every proxy between finds, in one of four lasting grids by its kind (standing or
// moving, trigger or solid), so that a proxy's queries meet only the kinds it can pair with (a
// walking figure's solid body never meets another's), and it keeps the pairs it found. A find
// tests again only the proxies set or cleared since the
// last one: a pair of two proxies neither of which changed overlaps as it did, so it is kept as it
// was. A moving proxy that did not move (a prisoner standing in a line) thus costs nothing, and the
// cost follows the number of proxies that changed and their neighbours. A grid in which many
// proxies changed between two finds is rebuilt at once rather than changed one by one.
#include <cstdint>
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
    /// Orders the pairs found: by the lower key of the two proxies, then the higher, then by ids.
    std::uint32_t key = 0;
};

class OverlapFinder {
public:
    /// Two overlapping proxies: `first` has the lower key (of equal keys, the lower id).
    struct Pair {
        std::uint64_t order;  // the lower key in the high half, the higher in the low half
        std::uint32_t first, second;
        bool operator<(const Pair& o) const {
            return order != o.order   ? order < o.order
                   : first != o.first ? first < o.first
                                      : second < o.second;
        }
    };

    /// The grid cell edge; changing it files every proxy again. Must be above 0.
    void SetCellSize(float cellSize);
    /// Places proxy `id`, new or replacing the one set before; the next find tests it again. Ids
    /// are small numbers the caller keeps dense (a volume's slot). A proxy that is not set again
    /// keeps its pairs: set it whenever its shape, kind or trigger flag changes.
    void Set(std::uint32_t id, const OverlapProxy& proxy);
    /// Takes proxy `id` out of every pair until it is set again.
    void Clear(std::uint32_t id);
    bool Has(std::uint32_t id) const { return id < _places.size() && _places[id].present; }
    const OverlapProxy& Proxy(std::uint32_t id) const { return _places[id].proxy; }
    /// Set or cleared since the last find.
    bool Changed(std::uint32_t id) const { return id < _places.size() && _places[id].changed; }
    /// The ids of the moving proxies set.
    const std::vector<std::uint32_t>& Moving() const { return _moving; }
    /// The ids set or cleared since the last find.
    const std::vector<std::uint32_t>& ChangedIds() const { return _changed; }

    /// Finds the pairs of overlapping proxies, each once; Pairs() hands them out in their order.
    void Find();
    const std::vector<Pair>& Pairs() const { return _found; }

private:
    struct Place {
        OverlapProxy proxy;
        bool present = false;
        bool changed = false;             // set or cleared since the last find
        bool filed = false;               // in a grid under `filedCells`
        std::uint8_t filedKind = 0;       // the kind of grid it is filed in
        bool stays = false;               // set again within the cells it is filed under (see Refile)
        SpatialGrid::Cells cells{};       // those of the proxy's bounds, as of the last refiling
        SpatialGrid::Cells filedCells{};  // those it is filed under
        std::uint32_t movingAt = 0;       // a moving proxy's place in _moving
    };
    // The grids by the proxies' kind: one bit for moving, one for trigger. Two kinds pair when
    // together they have both bits (at least one moving, at least one trigger).
    static constexpr int MovingBit = 2, TriggerBit = 1, Kinds = 4;
    static int KindOf(const OverlapProxy& p) {
        return (p.moving ? MovingBit : 0) | (p.trigger ? TriggerBit : 0);
    }
    static bool KindsPair(int a, int b) { return (a | b) == (MovingBit | TriggerBit); }
    // One lasting grid and the count of proxies filed in it.
    struct Filing {
        SpatialGrid grid;
        std::size_t count = 0;
        std::size_t changes = 0;  // since the last find
    };

    void MarkChanged(std::uint32_t id);
    void LeaveMoving(std::uint32_t id);
    /// Brings the grids up to date with the proxies changed since the last find.
    void Refile();
    void Rebuild(int kind);

    float _cellSize = 1.0f;  // the grids' own default
    std::vector<Place> _places;
    std::vector<std::uint32_t> _moving;
    std::vector<std::uint32_t> _changed;
    std::vector<Pair> _found;  // the last find's pairs, in order
    std::vector<Pair> _fresh;  // those of proxies changed since, before they join
    std::vector<Pair> _merged;
    Filing _filings[Kinds];
};

}  // namespace Engine::Physics
