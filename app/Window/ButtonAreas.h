#pragma once
// Where the buttons of one frame's interface lie on the screen, topmost last, so a tap finds the
// button under it. The window fills it while it draws; a headless game lays the interface out
// without drawing it (UiLayout) and fills it the same way.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Ui/Button.h"

namespace Gaolkeeper {

class ButtonAreas {
public:
    void Clear() { _areas.clear(); }
    /// A button drawn over the convex quad `corners` (screen pixels, either winding).
    void Add(Engine::Button& button, const glm::vec2 (&corners)[4]);

    /// The topmost button under the screen pixel `point`, or null.
    Engine::Button* ButtonAt(glm::vec2 point) const;
    /// The middle of the topmost area of `button` when a tap there reaches it; none when the button
    /// is not on screen or lies wholly under others.
    std::optional<glm::vec2> TapPoint(const Engine::Button& button) const;

private:
    struct Area {
        Engine::Ref<Engine::Button> button;
        glm::vec2 corners[4];
    };

    std::vector<Area> _areas;
};

}  // namespace Gaolkeeper
