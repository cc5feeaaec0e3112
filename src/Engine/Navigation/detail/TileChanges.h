#pragma once
// Which tiles of a mesh were rebuilt since something was found on them: every tile slot counts the
// rebuilds it went through, and a box of the mesh is stamped with the tiles it covers and their
// counts. What a query found inside the box holds while the stamp stays the same.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <DetourNavMesh.h>

namespace Engine::Navigation {

class TileChanges {
public:
    /// The tiles (slot and count of rebuilds) of the cells a box covers, a cell's layers included.
    struct Stamp {
        static constexpr int Most = 32;
        std::array<std::pair<int, std::uint64_t>, Most> tiles{};
        int count = -1;  // -1: more tiles than a stamp holds, or none taken
        friend bool operator==(const Stamp& a, const Stamp& b) {
            if (a.count != b.count || a.count < 0) return false;
            for (int i = 0; i < a.count; ++i)
                if (a.tiles[i] != b.tiles[i]) return false;
            return true;
        }
    };

    /// Counts the rebuilds since the last look. To be called after every change of the mesh, with
    /// the mesh's count of changes.
    void Look(const dtNavMesh& mesh, std::uint64_t revision);
    /// The stamp of the box from `low` to `high`: the tiles a query of the mesh in that box reads.
    Stamp Of(const dtNavMesh& mesh, const float* low, const float* high) const;

private:
    struct Slot {
        unsigned salt = 0;
        bool used = false;
        std::uint64_t rebuilds = 0;
    };
    std::vector<Slot> _slots;
    std::uint64_t _revision = 0;
};

}  // namespace Engine::Navigation
