#pragma once
// Draws the interface trees of the canvases (rectangles laid out by UiLayout, images with their fill,
// sliders, texts, faded by UiGroups) and remembers where each button was drawn, so a tap can
// reach the button under it.
#include <glm/vec2.hpp>

#include "Engine/Ui/Canvas.h"
#include "Window/ButtonAreas.h"
#include "Window/QuadPainter.h"

namespace Gaolkeeper {

class UiRenderer {
public:
    explicit UiRenderer(QuadPainter& painter) : _painter(painter) {}

    /// Forgets the buttons of the last frame.
    void BeginFrame() { _buttons.Clear(); }
    /// Draws `canvas` and everything under it (a canvas nested in it as part of it), its root
    /// rectangle `root` mapped to the screen by `map`.
    void DrawCanvas(Engine::Canvas& canvas, const CanvasMap& map, const CanvasRect& root);
    /// The topmost button drawn this frame under the screen pixel `point`, or null.
    Engine::Button* ButtonAt(glm::vec2 point) const { return _buttons.ButtonAt(point); }
    /// Where the buttons of this frame were drawn.
    const ButtonAreas& Buttons() const { return _buttons; }

private:
    void DrawElement(Engine::SceneObject& object, const CanvasMap& map, const CanvasRect& rect,
                     float opacity);

    QuadPainter& _painter;
    ButtonAreas _buttons;
};

}  // namespace Gaolkeeper
