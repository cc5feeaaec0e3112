#pragma once
// Keeps the stored tile layers of the last surface rasterised, for the next build of the same
// surface: a scene file is built once to check it and again to load it, and rasterising the floors
// and walls is most of a mesh build.
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Navigation/detail/TileRasterizer.h"

struct dtTileCacheCompressor;

namespace Engine::Navigation {

/// Every tile's layers, tile by tile along x then z, in the order the tile cache takes them.
using SurfaceLayers = std::vector<std::vector<unsigned char>>;

class LayerStore {
public:
    /// The layers of `surface` on `grid`: those kept if the last surface rasterised had the same
    /// floors and walls to the bit and the same settings, else rasterised (and kept). Obstacles play
    /// no part: they are carved afterwards. Throws `NavBuildError` as `TileRasterizer` does.
    static std::shared_ptr<const SurfaceLayers> Of(const NavSurface& surface,
                                                   const NavBuildSettings& settings, const TileGrid& grid,
                                                   dtTileCacheCompressor& codec);

private:
    // The layers are a pure function of these bytes: the settings, then every floor's corners,
    // height and area, then every wall (the grid follows from the floors and settings).
    static std::vector<unsigned char> KeyOf(const NavSurface& surface, const NavBuildSettings& settings);

    static std::mutex _mutex;
    static std::vector<unsigned char> _key;
    static std::shared_ptr<const SurfaceLayers> _layers;
};

}  // namespace Engine::Navigation
