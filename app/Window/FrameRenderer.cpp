/*
 * Draws one frame in layers, each over the one before: background, meshes, world-space texts and
 * canvases, screen canvases, joysticks. Draw first collects the scene's drawables into a shared
 * member, and the later passes read their lists from it, so collecting must come before them. The
 * world passes share one view, while the screen passes work from the output size in pixels.
 */
#include "Window/FrameRenderer.h"

#include <algorithm>

#include "Engine/Camera/Camera.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Visual/TextLabel.h"
#include "Window/CameraView.h"
#include "Window/UiLayout.h"

namespace Gaolkeeper {
namespace {

constexpr glm::vec4 JoystickBase{1.0f, 1.0f, 1.0f, 0.22f};
constexpr glm::vec4 JoystickKnob{1.0f, 1.0f, 1.0f, 0.6f};
// A joystick with a radius of 100 pixels gets a knob with a radius of 45.
constexpr float KnobRadius = 0.45f;  // of the joystick's radius

}  // namespace

// The font is looked up before anything is constructed, so a failure returns null with
// FontLocator's message in `error` and no half-built renderer.
std::unique_ptr<FrameRenderer> FrameRenderer::Create(SDL_Renderer* renderer, std::string& error) {
    FontFace font;
    if (!FontLocator::Find(font, error)) return nullptr;
    return std::unique_ptr<FrameRenderer>(new FrameRenderer(renderer, std::move(font)));
}

// The painter is given the filler and the text, the scene the filler, and the UI the painter.
// Members are initialised in the order the class declares them, not in the order of this list, so
// the declarations must keep each one after those it uses.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, FontFace font)
    : _renderer(renderer),
      _filler(renderer),
      _text(renderer, std::move(font)),
      _painter(renderer, _filler, _text),
      _scene(_filler),
      _ui(_painter) {}

void FrameRenderer::Draw(Engine::World& world) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SDL_Color bg = QuadPainter::ToSdl(Background);
    SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(_renderer);
    _filler.Begin();
    _ui.BeginFrame();

    const Engine::Scene& scene = world.ActiveScene();
    const Engine::Camera* camera = Engine::Camera::Main(scene);
    // Without a camera the mask is -1, which has every bit set, so no layer is masked out.
    _drawables.Collect(scene, camera ? camera->CullingMask() : -1);
    ViewProjection view = CameraView::Of(camera, width, height);
    _scene.Draw(_drawables.meshes, view);
    DrawWorldTexts(view);
    DrawScreenCanvases(width, height);
    DrawJoysticks();
    _text.EndFrame();
}

void FrameRenderer::DrawWorldTexts(const ViewProjection& view) {
    // Exactly one of label and canvas is set in each entry; the drawing loop tells the two kinds
    // apart by that.
    struct Text {
        float depth;
        Engine::TextLabel* label;
        Engine::Canvas* canvas;
    };
    std::vector<Text> texts;
    auto depthOf = [&](const Engine::Component& c) { return view.Project(c.Node().Position()).z; };
    for (auto* label : _drawables.labels) texts.push_back({depthOf(*label), label, nullptr});
    for (auto* canvas : _drawables.canvases)
        if (canvas->RenderSpace() == Engine::Canvas::Space::World)
            texts.push_back({depthOf(*canvas), nullptr, canvas});
    // Larger depths are drawn first so that nearer texts cover them: depths 5, 12 and 9 are drawn
    // as 12, 9, 5. The sort is stable, so at equal depth the labels stay before the canvases, in
    // the order collected.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Text& a, const Text& b) { return a.depth > b.depth; });

    for (const auto& t : texts) {
        if (t.label) {
            _painter.DrawText(UiLayout::PlaneMap(t.label->Node(), 1.0f, view), t.label->Text(), {0, 0},
                              t.label->Height(), 0.0f, t.label->Colour());
            continue;
        }
        CanvasMap map;
        CanvasRect root;
        // Fills in map and root, which DrawCanvas then needs to place the canvas's contents on the
        // screen.
        UiLayout::WorldCanvas(*t.canvas, view, map, root);
        _ui.DrawCanvas(*t.canvas, map, root);
    }
}

void FrameRenderer::DrawScreenCanvases(int width, int height) {
    CanvasMap map;
    CanvasRect root;
    // Later canvases in this list cover earlier ones, so its order decides what ends up on top.
    for (auto* canvas : UiLayout::ScreenCanvases(_drawables)) {
        UiLayout::ScreenCanvas(*canvas, width, height, map, root);
        _ui.DrawCanvas(*canvas, map, root);
    }
}

void FrameRenderer::DrawJoysticks() {
    // The joystick works in screen pixels, y down: a map that keeps them as they are.
    const CanvasMap pixels{{0, 0}, {1, 0}, {0, 1}};
    for (auto* joystick : _drawables.joysticks) {
        if (!joystick->Visible()) continue;
        // The base goes first, since the knob has to show on top of it.
        _painter.FillCircle(pixels, joystick->Origin(), joystick->Radius(), JoystickBase);
        _painter.FillCircle(pixels, joystick->HandlePosition(), joystick->Radius() * KnobRadius,
                            JoystickKnob);
    }
}

}  // namespace Gaolkeeper
