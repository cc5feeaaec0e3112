#pragma once
// The root of a tree of interface elements. A screen-space canvas lays its elements over the
// screen, scaled from its reference resolution; a world-space canvas sits in the scene at its
// node, one canvas unit being `WorldUnitsPerPixel` world units (labels over figures).
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

class Canvas final : public Component {
public:
    static constexpr const char* TypeName = "Canvas";
    static constexpr bool ListedInScene = true;

    enum class Space { Screen, World };

    Space RenderSpace() const { return _space; }
    void SetRenderSpace(Space space) { _space = space; }
    /// Later-drawn canvases have a higher order.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    float WorldUnitsPerPixel() const { return _worldUnitsPerPixel; }

    void Reflect(Reflector& r) override {
        r.Field("_space", _space);
        r.Field("_sortOrder", _sortOrder, Range{-32768, 32767});
        r.Field("_referenceResolution", _referenceResolution, Range{1, 16384});
        r.Field("_worldUnitsPerPixel", _worldUnitsPerPixel, Range{1e-6, 100});
    }

private:
    Space _space = Space::Screen;
    int _sortOrder = 0;
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _worldUnitsPerPixel = 0.01f;
};

template <>
struct EnumNames<Canvas::Space> {
    static std::vector<std::pair<std::string, int>> Get() { return {{"Screen", 0}, {"World", 1}}; }
};

}  // namespace Engine
