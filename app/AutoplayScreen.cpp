/*
 * Turns touches and button look-ups in screen pixels into calls on a pointer router, finding the
 * buttons either in a layout worked out on demand, once a frame, or in the one the frame renderer
 * holds.
 */
#include "AutoplayScreen.h"

#include "Window/FrameRenderer.h"
#include "Window/InputRouter.h"
#include "Window/UiLayout.h"

namespace Gaolkeeper {

HeadlessScreen::HeadlessScreen(Engine::World& world, glm::vec2 size)
    : _world(world),
      _size(size),
      _pointers(world, [this](glm::vec2 pixel) { return LayOut().ButtonAt(pixel); }) {}

const ButtonAreas& HeadlessScreen::LayOut() {
    const std::uint64_t frame = _world.GetTime().FrameCount();
    // The flag is needed because `_laidOutFor` starts at 0: without it a first call in frame 0
    // would pass for laid out and return empty areas.
    if (_laidOut && frame == _laidOutFor) return _buttons;
    UiLayout::Buttons(_world.ActiveScene(), static_cast<int>(_size.x), static_cast<int>(_size.y), _buttons);
    _laidOutFor = frame;
    _laidOut = true;
    return _buttons;
}

std::optional<glm::vec2> HeadlessScreen::TapPoint(const Engine::Button& button) {
    return LayOut().TapPoint(button);
}

void WindowScreen::PointerDown(glm::vec2 pixel) {
    _input.PointerDown(Pointer, pixel);
}

void WindowScreen::PointerMove(glm::vec2 pixel) {
    _input.PointerMove(Pointer, pixel);
}

void WindowScreen::PointerUp(glm::vec2 pixel) {
    _input.PointerUp(Pointer, pixel);
}

std::optional<glm::vec2> WindowScreen::TapPoint(const Engine::Button& button) {
    return _frame.Buttons().TapPoint(button);
}

}  // namespace Gaolkeeper
