#pragma once
// Draws one frame of a world onto an SDL_Renderer (a window's, or a software renderer onto a
// surface): the background, the scene's shapes, the world-space texts and canvases, then the
// screen-space canvases and the on-screen joystick on top.
#include <memory>
#include <string>

#include <SDL.h>

#include "Engine/Core/World.h"
#include "Window/QuadPainter.h"
#include "Window/SceneDrawables.h"
#include "Window/SceneRenderer.h"
#include "Window/SpanFiller.h"
#include "Window/TextCache.h"
#include "Window/UiRenderer.h"

namespace Gaolkeeper {

class FrameRenderer {
public:
    static constexpr glm::vec4 Background{0.16f, 0.18f, 0.21f, 1.0f};

    /// Finds the label font; null with a message in `error` when there is none.
    static std::unique_ptr<FrameRenderer> Create(SDL_Renderer* renderer, std::string& error);

    /// Draws the active scene of `world` at the renderer's output size (it does not present).
    void Draw(Engine::World& world);
    /// The topmost button of the last frame under the screen pixel `point`, or null.
    Engine::Button* ButtonAt(glm::vec2 point) const { return _ui.ButtonAt(point); }
    /// Where the buttons of the last frame were drawn.
    const ButtonAreas& Buttons() const { return _ui.Buttons(); }

private:
    FrameRenderer(SDL_Renderer* renderer, FontFace font);

    void DrawWorldTexts(const ViewProjection& view);
    void DrawScreenCanvases(int width, int height);
    void DrawJoysticks();

    SDL_Renderer* _renderer;
    SceneDrawables _drawables;
    SpanFiller _filler;
    TextCache _text;
    QuadPainter _painter;
    SceneRenderer _scene;
    UiRenderer _ui;
};

}  // namespace Gaolkeeper
