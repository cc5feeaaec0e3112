#pragma once
// Draws the interface trees of the canvases (rectangles laid out by UiRect, images with their fill,
// sliders, texts, faded by UiGroups) and remembers where each button was drawn, so a tap can
// reach the button under it. Canvas units have y up; a UiRect's anchor and position are read so.
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Window/QuadPainter.h"

namespace Gaolkeeper {

class UiRenderer {
public:
    explicit UiRenderer(QuadPainter& painter) : _painter(painter) {}

    /// Forgets the buttons of the last frame.
    void BeginFrame() { _buttons.clear(); }
    /// Draws `canvas` and everything under it (a canvas nested in it as part of it), its root
    /// rectangle `root` mapped to the screen by `map`.
    void DrawCanvas(Engine::Canvas& canvas, const CanvasMap& map, const CanvasRect& root);
    /// The topmost button drawn this frame under the screen pixel `point`, or null.
    Engine::Button* ButtonAt(glm::vec2 point) const;

    /// The rectangle of an element with this anchor, position and size inside `parent`.
    static CanvasRect Place(const CanvasRect& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

private:
    struct ButtonArea {
        Engine::Ref<Engine::Button> button;
        glm::vec2 corners[4];
    };

    void DrawNode(Engine::SceneNode& node, const CanvasMap& map, const CanvasRect& parent, float opacity,
                  bool root);
    void DrawElement(Engine::SceneObject& object, const CanvasMap& map, const CanvasRect& rect,
                     float opacity);

    QuadPainter& _painter;
    std::vector<ButtonArea> _buttons;
};

}  // namespace Gaolkeeper
