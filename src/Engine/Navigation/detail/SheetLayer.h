#pragma once
// The height layer of a tile whose walkable floor is one sheet (no column holds two walkable
// spans), made straight from the compact height field. Recast's general split into layers, which
// also handles floors above floors, takes a quarter of the whole build; a prison floor is one sheet.
#include <vector>

#include <Recast.h>

namespace Engine::Navigation {

class SheetLayer {
public:
    /// Fills the layer from the height field's spans inside its border; false (and the caller splits
    /// layers the general way) when a column holds two walkable spans or the heights span too much.
    bool Build(const rcCompactHeightfield& chf, int borderSize);
    /// No walkable cell inside the tile: the tile gets no layer.
    bool Empty() const { return _empty; }
    /// The layer, pointing into this object.
    const rcHeightfieldLayer& Layer() const { return _layer; }

private:
    void Connect(const rcCompactHeightfield& chf, int borderSize, int x, int y, const rcCompactSpan& span);

    std::vector<unsigned char> _heights, _areas, _cons;
    rcHeightfieldLayer _layer{};
    bool _empty = true;
};

}  // namespace Engine::Navigation
