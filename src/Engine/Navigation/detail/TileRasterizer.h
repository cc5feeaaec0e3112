#pragma once
// Recast's half of the build: the surface is rasterised one tile at a time into the height layers
// the tile cache keeps, from which it builds (and, under obstacles, rebuilds) the tile's polygons.
#include <vector>

#include <Recast.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Navigation/detail/SheetLayer.h"

struct dtTileCacheCompressor;

namespace Engine::Navigation {

/// The square tiles the surface is cut into, from the corner `origin` (its y is the base of the
/// height grid, set so that floor heights fall in the middle of a cell).
struct TileGrid {
    glm::vec3 origin{0.0f};
    float tileWorld = 0;
    int tilesX = 0;
    int tilesZ = 0;
    float top = 0;

    static TileGrid Of(const NavSurface& surface, const NavBuildSettings& settings);
};

class TileRasterizer {
public:
    TileRasterizer(const NavSurface& surface, const NavBuildSettings& settings, const TileGrid& grid);

    /// Appends the stored height layers of tile (tx, tz) to `layers`, as the tile cache takes them;
    /// throws `NavBuildError` if Recast fails.
    void AddTileLayers(int tx, int tz, std::vector<std::vector<unsigned char>>& layers,
                       dtTileCacheCompressor& codec);

private:
    struct Floor {
        std::vector<float> triangles;  // (x, y, z) of each corner, three corners a triangle
        std::vector<unsigned char> areas;
        std::vector<float> outline;  // (x, y, z) of each corner
        glm::vec2 min{0.0f}, max{0.0f};
        float height = 0;
        unsigned char area = 0;
        bool paintsOver = false;  // overlaps an earlier piece, so its area is painted after rasterising
    };
    struct Wall {
        glm::vec3 min{0.0f}, max{0.0f};
    };

    rcConfig TileConfig(int tx, int tz) const;
    void Rasterize(const rcConfig& cfg, rcHeightfield& solid);
    void MarkWallsAndAreas(const rcConfig& cfg, rcCompactHeightfield& chf);
    void AddLayer(int tx, int tz, int index, const rcHeightfieldLayer& layer,
                  std::vector<std::vector<unsigned char>>& layers, dtTileCacheCompressor& codec);

    NavBuildSettings _settings;
    TileGrid _grid;
    std::vector<Floor> _floors;
    std::vector<Wall> _walls;
    rcContext _context{false};
    SheetLayer _sheet;
};

}  // namespace Engine::Navigation
