#include "Engine/Navigation/detail/TileChanges.h"

#include <algorithm>

namespace Engine::Navigation {
namespace {

/// Bits of a reference that number `count` things, as Detour lays references out.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

/// Detour hands a slot's tile a new salt, never 0, each time the tile is taken out: the salts
/// come round after this many.
std::uint64_t Salts(const dtNavMesh& mesh) {
    const dtNavMeshParams& params = *mesh.getParams();
    const int bits = std::min(31, 32 - BitsFor(params.maxTiles) - BitsFor(params.maxPolys));
    return (std::uint64_t{1} << bits) - 1;
}

}  // namespace

void TileChanges::Look(const dtNavMesh& mesh, std::uint64_t revision) {
    // A change of the mesh (one step of its revision) rebuilds each tile at most twice: once for
    // waiting from an earlier budget, once for the requests then taken in (MeshData::Rebuild). So
    // between two looks a slot went through at most twice as many rebuilds as the revision moved
    // on. Fewer than its salts come round in, and a rebuilt tile shows a new salt (or an empty
    // slot); more, and every slot counts as rebuilt.
    const bool all = 2 * (revision - _revision) >= Salts(mesh);
    _revision = revision;
    _slots.resize(static_cast<std::size_t>(mesh.getMaxTiles()));
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        const bool used = tile->header != nullptr;
        Slot& slot = _slots[static_cast<std::size_t>(i)];
        if (all || used != slot.used || tile->salt != slot.salt) ++slot.rebuilds;
        slot.used = used;
        slot.salt = tile->salt;
    }
}

TileChanges::Stamp TileChanges::Of(const dtNavMesh& mesh, const float* low, const float* high) const {
    Stamp stamp;
    int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    mesh.calcTileLoc(low, &x0, &z0);
    mesh.calcTileLoc(high, &x1, &z1);
    const dtMeshTile* first = mesh.getTile(0);
    int count = 0;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const dtMeshTile* tiles[Stamp::Most];
            const int layers = mesh.getTilesAt(x, z, tiles, Stamp::Most);
            if (layers == Stamp::Most) return {};
            for (int l = 0; l < layers; ++l) {
                const auto slot = static_cast<int>(tiles[l] - first);
                if (count == Stamp::Most || slot < 0 || static_cast<std::size_t>(slot) >= _slots.size())
                    return {};
                stamp.tiles[static_cast<std::size_t>(count++)] = {
                    slot, _slots[static_cast<std::size_t>(slot)].rebuilds};
            }
        }
    stamp.count = count;
    return stamp;
}

}  // namespace Engine::Navigation
