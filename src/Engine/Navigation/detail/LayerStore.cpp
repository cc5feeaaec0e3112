/*
 * Hands out a surface's rasterised tile layers, reusing the last result when the input repeats.
 * The input is flattened into a byte key and compared whole, so no hash can collide; a miss
 * rasterises each tile and replaces the single kept entry. Key and layers change together under
 * the mutex.
 */
#include "Engine/Navigation/detail/LayerStore.h"

#include <cstring>
#include <type_traits>

namespace Engine::Navigation {
namespace {

template <typename T>
void Append(std::vector<unsigned char>& key, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    key.insert(key.end(), bytes, bytes + sizeof(T));
}

}  // namespace

std::mutex LayerStore::_mutex;
std::vector<unsigned char> LayerStore::_key;
std::shared_ptr<const SurfaceLayers> LayerStore::_layers;

std::vector<unsigned char> LayerStore::KeyOf(const NavSurface& surface, const NavBuildSettings& settings) {
    std::vector<unsigned char> key;
    for (const float v : {settings.cellSize, settings.cellHeight, settings.agentRadius, settings.agentHeight,
                          settings.agentClimb})
        Append(key, v);
    Append(key, settings.tileSize);
    Append(key, surface.Floors().size());
    for (const NavFloorPiece& floor : surface.Floors()) {
        // The count keeps outlines of different lengths from running together into the same bytes.
        Append(key, floor.outline.size());
        for (const glm::vec2 corner : floor.outline) Append(key, corner);
        Append(key, floor.height);
        Append(key, floor.area);
    }
    // Walls need no count: they come last, each of one size, so the key's length tells how many.
    for (const NavBox& wall : surface.Walls()) Append(key, wall);
    return key;
}

std::shared_ptr<const SurfaceLayers> LayerStore::Of(const NavSurface& surface,
                                                    const NavBuildSettings& settings, const TileGrid& grid,
                                                    dtTileCacheCompressor& codec) {
    std::vector<unsigned char> key = KeyOf(surface, settings);
    {
        const std::lock_guard lock(_mutex);
        if (_layers && key == _key) return _layers;
    }
    // Rasterising runs unlocked: two callers that both miss each do the work, and the later result
    // stays. A throw leaves the kept pair untouched.
    auto layers = std::make_shared<SurfaceLayers>();
    TileRasterizer rasterizer(surface, settings, grid);
    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx) rasterizer.AddTileLayers(tx, tz, *layers, codec);
    const std::lock_guard lock(_mutex);
    _key = std::move(key);
    _layers = std::move(layers);
    return _layers;
}

}  // namespace Engine::Navigation
