#pragma once
// The screen the autoplayer touches: one pointer that goes down, moves and lifts in screen pixels
// (y down), and the place on screen where a button can be tapped. The window hands these to its
// input router; a headless game hands them to the same pointer path with the interface laid out
// but not drawn. The game cannot tell the autoplayer's thumb from a person's.
#include <optional>

#include <glm/vec2.hpp>

namespace Engine {
class Button;
}

namespace Autoplay {

class Screen {
public:
    virtual ~Screen() = default;

    /// The screen's size in pixels.
    virtual glm::vec2 Size() const = 0;
    virtual void PointerDown(glm::vec2 pixel) = 0;
    virtual void PointerMove(glm::vec2 pixel) = 0;
    virtual void PointerUp(glm::vec2 pixel) = 0;
    /// Where a tap reaches `button` now; none when it is not on screen or lies under another.
    virtual std::optional<glm::vec2> TapPoint(const Engine::Button& button) = 0;
};

}  // namespace Autoplay
