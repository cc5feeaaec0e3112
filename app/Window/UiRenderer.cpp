/*
 * Turns a canvas tree into painter calls: the layout walk hands each element to DrawElement, which
 * paints it and records its button in the same pass. Button areas add up across canvases until
 * BeginFrame clears them, so that call belongs before a frame's first canvas.
 */
#include "Window/UiRenderer.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextField.h"
#include "Window/UiLayout.h"

namespace Gaolkeeper {
namespace {

constexpr glm::vec4 SliderTrack{0.08f, 0.08f, 0.1f, 0.55f};
constexpr glm::vec4 SliderFill{0.36f, 0.82f, 0.35f, 1.0f};

glm::vec4 Faded(glm::vec4 colour, float opacity) {
    return {colour.x, colour.y, colour.z, colour.w * opacity};
}

}  // namespace

void UiRenderer::DrawCanvas(Engine::Canvas& canvas, const CanvasMap& map, const CanvasRect& root) {
    UiLayout::Walk(canvas, map, root,
                   [this](Engine::SceneObject& object, const CanvasMap& m, const CanvasRect& rect,
                          float opacity) { DrawElement(object, m, rect, opacity); });
}

void UiRenderer::DrawElement(Engine::SceneObject& object, const CanvasMap& map, const CanvasRect& rect,
                             float opacity) {
    if (auto* image = object.GetComponent<Engine::Image>(); image && image->Shown())
        _painter.FillRadial(map, rect, image->FillAmount(), Faded(image->Colour(), opacity));
    if (auto* slider = object.GetComponent<Engine::Slider>(); slider && slider->Enabled()) {
        _painter.FillRect(map, rect, Faded(SliderTrack, opacity));
        // Shares the track's min corner and height, so only the width follows the value: a slider
        // 200 wide at 0.25 gets a fill 50 wide.
        CanvasRect filled{rect.min, {rect.size.x * slider->NormalizedValue(), rect.size.y}};
        _painter.FillRect(map, filled, Faded(SliderFill, opacity));
    }
    if (auto* text = object.GetComponent<Engine::TextField>(); text && text->Enabled())
        _painter.DrawText(map, text->Text(), rect.Centre(), text->FontSize(), rect.size.x,
                          Faded(text->Colour(), opacity));
    // Not tied to the branches above, so a button without a shown image or text still gets its
    // area.
    UiLayout::AddButton(object, map, rect, _buttons);
}

}  // namespace Gaolkeeper
