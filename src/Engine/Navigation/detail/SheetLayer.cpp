/*
 * Turns a compact height field into a single height layer in two passes over the cells inside the
 * border. The first finds the height range and the bounds of the walkable cells, and gives up
 * before any array is filled if the floor does not fit one layer. The second writes height, area
 * and links for each walkable cell. The layer's pointers lead into the object's own vectors, so
 * another build overwrites what an earlier one returned.
 */
#include "Engine/Navigation/detail/SheetLayer.h"

#include <algorithm>
#include <climits>

namespace Engine::Navigation {
namespace {

constexpr unsigned char NoHeight = 0xff;

/// The one walkable span of a column, -1 if it has none, -2 if it has more.
int WalkableSpan(const rcCompactHeightfield& chf, const rcCompactCell& cell) {
    int found = -1;
    for (int i = static_cast<int>(cell.index), end = static_cast<int>(cell.index + cell.count); i < end;
         ++i) {
        if (chf.areas[i] == RC_NULL_AREA) continue;
        // Unwalkable spans do not count: a column of three spans with one walkable still yields
        // that one's index.
        if (found >= 0) return -2;
        found = i;
    }
    return found;
}

}  // namespace

bool SheetLayer::Build(const rcCompactHeightfield& chf, int borderSize) {
    const int w = chf.width - 2 * borderSize, h = chf.height - 2 * borderSize;
    int hmin = INT_MAX, hmax = INT_MIN;
    rcHeightfieldLayer& layer = _layer;
    layer = {};
    // The minimums start past the last cell so that the first walkable cell lowers them; the
    // maximums start at 0 from the reset above.
    layer.minx = w;
    layer.miny = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int span = WalkableSpan(chf, chf.cells[(x + borderSize) + (y + borderSize) * chf.width]);
            if (span == -2) return false;
            if (span < 0) continue;
            hmin = std::min(hmin, static_cast<int>(chf.spans[span].y));
            hmax = std::max(hmax, static_cast<int>(chf.spans[span].y));
            layer.minx = std::min(layer.minx, x);
            layer.maxx = std::max(layer.maxx, x);
            layer.miny = std::min(layer.miny, y);
            layer.maxy = std::max(layer.maxy, y);
        }
    // With no walkable cell the range keeps its starting values, INT_MAX above INT_MIN. That
    // counts as success, but the layer then has no arrays, so Empty has to be asked before Layer
    // is used.
    _empty = hmin > hmax;
    if (_empty) return true;
    // Heights are stored in a byte above the layer's lowest span, and 0xff means no floor.
    if (hmax - hmin >= NoHeight) return false;
    const auto cells = static_cast<std::size_t>(w * h);
    _heights.assign(cells, NoHeight);
    _areas.assign(cells, RC_NULL_AREA);
    _cons.assign(cells, 0);
    layer.width = w;
    layer.height = h;
    layer.cs = chf.cs;
    layer.ch = chf.ch;
    layer.hmin = hmin;
    layer.hmax = hmax;
    // The border is cut off on all four sides: with a border of 3 cells of 0.5, the layer begins
    // 1.5 further in than the field. Vertically it runs from the lowest to the highest walkable
    // span instead of over the field's full height.
    layer.bmin[0] = chf.bmin[0] + static_cast<float>(borderSize) * chf.cs;
    layer.bmin[1] = chf.bmin[1] + static_cast<float>(hmin) * chf.ch;
    layer.bmin[2] = chf.bmin[2] + static_cast<float>(borderSize) * chf.cs;
    layer.bmax[0] = chf.bmax[0] - static_cast<float>(borderSize) * chf.cs;
    layer.bmax[1] = chf.bmin[1] + static_cast<float>(hmax) * chf.ch;
    layer.bmax[2] = chf.bmax[2] - static_cast<float>(borderSize) * chf.cs;
    layer.heights = _heights.data();
    layer.areas = _areas.data();
    layer.cons = _cons.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int span = WalkableSpan(chf, chf.cells[(x + borderSize) + (y + borderSize) * chf.width]);
            if (span < 0) continue;
            // The cell's own height has to be in place before Connect, which may raise it at a
            // portal.
            _heights[static_cast<std::size_t>(x + y * w)] =
                static_cast<unsigned char>(chf.spans[span].y - hmin);
            _areas[static_cast<std::size_t>(x + y * w)] = chf.areas[span];
            Connect(chf, borderSize, x, y, chf.spans[span]);
        }
    return true;
}

void SheetLayer::Connect(const rcCompactHeightfield& chf, int borderSize, int x, int y,
                         const rcCompactSpan& span) {
    const int w = _layer.width, h = _layer.height;
    const auto index = static_cast<std::size_t>(x + y * w);
    unsigned char portal = 0, con = 0;
    for (int dir = 0; dir < 4; ++dir) {
        if (rcGetCon(span, dir) == RC_NOT_CONNECTED) continue;
        const int ax = x + borderSize + rcGetDirOffsetX(dir), ay = y + borderSize + rcGetDirOffsetY(dir);
        // A connection is stored as an offset among the neighbour column's spans, so the column's
        // first index is added to get the span itself.
        const int other = static_cast<int>(chf.cells[ax + ay * chf.width].index) + rcGetCon(span, dir);
        if (chf.areas[other] == RC_NULL_AREA) continue;
        const int nx = ax - borderSize, ny = ay - borderSize;
        if (nx >= 0 && ny >= 0 && nx < w && ny < h) {
            con |= static_cast<unsigned char>(1 << dir);
            continue;
        }
        // Walkable floor across the tile's edge: a portal to the next tile, at the higher of the
        // two heights so that both tiles meet.
        portal |= static_cast<unsigned char>(1 << dir);
        // Spans in the border took no part in the height range, so this one may lie below hmin,
        // where it cannot raise the cell, or far above it, where 254 is the cap because 255 would
        // read as no floor.
        const int above = static_cast<int>(chf.spans[other].y) - _layer.hmin;
        if (above > 0)
            _heights[index] = std::max(_heights[index], static_cast<unsigned char>(std::min(above, 254)));
    }
    // Portals go in the high four bits, links inside the tile in the low four: a portal in
    // direction 0 and links in directions 1 and 2 give 0x16.
    _cons[index] = static_cast<unsigned char>((portal << 4) | con);
}

}  // namespace Engine::Navigation
