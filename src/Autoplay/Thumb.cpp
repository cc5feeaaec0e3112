#include "Autoplay/Thumb.h"

#include "Engine/Input/Joystick.h"
#include "Game/Player/PlayerMovement.h"

namespace Autoplay {

glm::vec2 Thumb::Home() const {
    // Low in the middle of the screen, where a thumb rests and no button of the HUD stands.
    const glm::vec2 size = _screen.Size();
    return {size.x * 0.5f, size.y * 0.75f};
}

void Thumb::Push(const Engine::Joystick& joystick, glm::vec2 direction) {
    if (!_holding || !joystick.Dragged()) {
        if (_holding) _screen.PointerUp(_at);
        _at = Home();
        _screen.PointerDown(_at);
        _holding = true;
    }
    // The mover turns the joystick by 45 degrees onto the map, so the push that walks along floor
    // (x, z) is (x - z, x + z) / sqrt 2; screen y grows downward, the joystick's vertical upward.
    constexpr float k = PlayerMovement::Diagonal;
    const glm::vec2 push{k * (direction.x - direction.y), k * (direction.x + direction.y)};
    _at = joystick.Origin() + glm::vec2(push.x, -push.y) * joystick.Radius();
    _screen.PointerMove(_at);
}

void Thumb::Lift() {
    if (!_holding) return;
    _screen.PointerUp(_at);
    _holding = false;
}

bool Thumb::Tap(const Engine::Button& button) {
    Lift();
    auto point = _screen.TapPoint(button);
    if (!point) return false;
    _screen.PointerDown(*point);
    _screen.PointerUp(*point);
    return true;
}

}  // namespace Autoplay
