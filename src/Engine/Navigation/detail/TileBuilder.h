#pragma once
// Builds the polygons of one stored tile layer with obstacle boxes cut out, as the tile cache does,
// and keeps what it built: doors shut and open over the same tiles again and again, and a layer
// under the same boxes always makes the same bytes. So does a layer whose cells come out marked as
// before under other boxes: a door caught at another point of its slide often covers the very same
// cells.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <DetourTileCache.h>

namespace Engine::Navigation {

/// A box carved out of a tile: its lowest corner (x, y, z), then its highest.
using CarveBox = std::array<float, 6>;

class TileBuilder {
public:
    /// Bytes of built tiles kept at most, by boxes and by marked cells each; the least recently used
    /// go first.
    static constexpr std::size_t KeptBytes = std::size_t{4} << 20;

    TileBuilder(dtTileCacheAlloc& alloc, dtTileCacheCompressor& codec, dtTileCacheMeshProcess& process);

    /// The Detour tile data of layer `ref` of `cache` with `boxes` (in any order) marked unwalkable:
    /// empty if no polygon is left, null if the build failed. Valid until the next call.
    const std::vector<unsigned char>* Build(const dtTileCache& cache, dtCompressedTileRef ref,
                                            std::vector<CarveBox> boxes);
    /// Builds done and builds handed back from what was kept.
    std::uint64_t Builds() const { return _builds; }
    std::uint64_t Reuses() const { return _reuses; }
    std::size_t KeptSize() const { return _keptBytes; }

private:
    // A tile's data depends on nothing but its layer (stored once, never changed) and the boxes over
    // it (the build settings are fixed for the mesh's life), so these two name it exactly.
    using Key = std::pair<dtCompressedTileRef, std::vector<CarveBox>>;
    using Data = std::shared_ptr<const std::vector<unsigned char>>;
    // The boxes change nothing but the areas of the layer's cells, and the build from there on reads
    // nothing but the layer: the areas once marked name the data exactly too.
    using MarkedKey = std::pair<dtCompressedTileRef, std::vector<unsigned char>>;
    struct Kept {
        Data data;
        std::uint64_t lastUse = 0;
    };

    /// The data of the layer `ref` under `boxes`: handed back from `_byMarked` or built and kept
    /// there. Null if the build failed.
    Data BuildData(const dtTileCache& cache, dtCompressedTileRef ref, const dtCompressedTile& tile,
                   const std::vector<CarveBox>& boxes);

    dtTileCacheAlloc& _alloc;
    dtTileCacheCompressor& _codec;
    dtTileCacheMeshProcess& _process;
    std::map<Key, Kept> _kept;
    std::size_t _keptBytes = 0;
    std::map<MarkedKey, Kept> _byMarked;
    std::size_t _markedBytes = 0;
    std::uint64_t _uses = 0;
    std::uint64_t _builds = 0;
    std::uint64_t _reuses = 0;
};

}  // namespace Engine::Navigation
