#pragma once
// The placement of an interface element inside its parent rectangle (or the screen): an anchor
// point in the parent (0..1 on each axis, (0.5, 0.5) the centre), the position of the element's
// centre relative to that anchor, and its size, in canvas units (pixels of the reference screen).
// The y axis points up: anchor (0, 0) is the parent's bottom-left corner, (1, 1) its top-right, and
// a positive y position moves the element up.
#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

class UiRect : public Component {
public:
    static constexpr const char* TypeName = "UiRect";

    glm::vec2 Anchor() const { return _anchor; }
    void SetAnchor(glm::vec2 anchor) { _anchor = anchor; }
    glm::vec2 Position() const { return _position; }
    void SetPosition(glm::vec2 position) { _position = position; }
    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size) { _size = size; }

    void Reflect(Reflector& r) override {
        r.Field("_anchor", _anchor, Range{-10, 10});
        r.Field("_position", _position, Range::Coordinate());
        r.Field("_size", _size, Range::Size());
    }

private:
    glm::vec2 _anchor{0.5f, 0.5f};
    glm::vec2 _position{0.0f, 0.0f};
    glm::vec2 _size{100.0f, 100.0f};
};

}  // namespace Engine
