#include "Window/UiRenderer.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Ui/UiRect.h"

namespace Gaolkeeper {
namespace {

constexpr glm::vec4 SliderTrack{0.08f, 0.08f, 0.1f, 0.55f};
constexpr glm::vec4 SliderFill{0.36f, 0.82f, 0.35f, 1.0f};

glm::vec4 Faded(glm::vec4 colour, float opacity) {
    return {colour.x, colour.y, colour.z, colour.w * opacity};
}

/// Whether `p` lies inside the convex quad `q` (either winding).
bool InsideQuad(const glm::vec2 (&q)[4], glm::vec2 p) {
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        glm::vec2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
        if (s == 0) continue;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

}  // namespace

CanvasRect UiRenderer::Place(const CanvasRect& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    glm::vec2 centre = parent.min + anchor * parent.size + position;
    return {centre - size * 0.5f, size};
}

void UiRenderer::DrawCanvas(Engine::Canvas& canvas, const CanvasMap& map, const CanvasRect& root) {
    DrawNode(canvas.Node(), map, root, 1.0f, true);
}

void UiRenderer::DrawNode(Engine::SceneNode& node, const CanvasMap& map, const CanvasRect& parent,
                          float opacity, bool root) {
    auto& object = node.Object();
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    CanvasRect rect = parent;
    // The canvas's own rectangle is its root, given by the caller; below it each UiRect places its element.
    if (auto* ui = object.GetComponent<Engine::UiRect>(); ui && !root)
        rect = Place(parent, ui->Anchor(), ui->Position(), ui->Size());
    for (auto* group : object.GetComponents<Engine::UiGroup>())
        if (group->Enabled()) opacity *= group->Opacity();
    DrawElement(object, map, rect, opacity);
    for (auto* child : node.Children()) DrawNode(*child, map, rect, opacity, false);
}

void UiRenderer::DrawElement(Engine::SceneObject& object, const CanvasMap& map, const CanvasRect& rect,
                             float opacity) {
    if (auto* image = object.GetComponent<Engine::Image>(); image && image->Shown())
        _painter.FillRadial(map, rect, image->FillAmount(), Faded(image->Colour(), opacity));
    if (auto* slider = object.GetComponent<Engine::Slider>(); slider && slider->Enabled()) {
        _painter.FillRect(map, rect, Faded(SliderTrack, opacity));
        CanvasRect filled{rect.min, {rect.size.x * slider->NormalizedValue(), rect.size.y}};
        _painter.FillRect(map, filled, Faded(SliderFill, opacity));
    }
    if (auto* text = object.GetComponent<Engine::TextField>(); text && text->Enabled())
        _painter.DrawText(map, text->Text(), rect.Centre(), text->FontSize(), rect.size.x,
                          Faded(text->Colour(), opacity));
    if (auto* button = object.GetComponent<Engine::Button>(); button && button->Enabled()) {
        ButtonArea area{Engine::Ref<Engine::Button>(button), {}};
        area.corners[0] = map(rect.min);
        area.corners[1] = map(rect.min + glm::vec2(rect.size.x, 0));
        area.corners[2] = map(rect.min + rect.size);
        area.corners[3] = map(rect.min + glm::vec2(0, rect.size.y));
        _buttons.push_back(area);
    }
}

Engine::Button* UiRenderer::ButtonAt(glm::vec2 point) const {
    for (auto it = _buttons.rbegin(); it != _buttons.rend(); ++it)
        if (auto* button = it->button.Get(); button && InsideQuad(it->corners, point)) return button;
    return nullptr;
}

}  // namespace Gaolkeeper
