#include "PointerRouter.h"

namespace Gaolkeeper {

void PointerRouter::PointerDown(std::int64_t pointer, glm::vec2 pixel) {
    Press press;
    if (auto* button = _buttonAt(pixel)) {
        press.button = button;
    } else {
        // A joystick being dragged refuses a second finger, which then tries the next one.
        for (auto* joystick : _world.ActiveScene().FindListed<Engine::Joystick>()) {
            if (joystick->PointerDown(pixel)) {
                press.joystick = joystick;
                break;
            }
        }
    }
    _presses[pointer] = press;
}

void PointerRouter::PointerMove(std::int64_t pointer, glm::vec2 pixel) {
    auto it = _presses.find(pointer);
    if (it == _presses.end()) return;
    if (auto* joystick = it->second.joystick.Get()) joystick->Drag(pixel);
}

void PointerRouter::PointerUp(std::int64_t pointer, glm::vec2 pixel) {
    auto it = _presses.find(pointer);
    if (it == _presses.end()) return;
    Press press = it->second;
    _presses.erase(it);
    if (auto* joystick = press.joystick.Get()) joystick->PointerUp();
    // A tap is a press and a release over the same button, as touch screens have it.
    if (auto* button = press.button.Get(); button && _buttonAt(pixel) == button) button->Click();
}

void PointerRouter::ReleaseAll() {
    for (auto& [pointer, press] : _presses)
        if (auto* joystick = press.joystick.Get()) joystick->PointerUp();
    _presses.clear();
}

}  // namespace Gaolkeeper
