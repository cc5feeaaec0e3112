#pragma once
// The autoplayer's thumb: it walks the player toward a point of the floor by holding and pushing
// the on-screen joystick, and taps buttons, all through the Screen, as a finger would.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Autoplay/Screen.h"

namespace Engine {
class Button;
class Joystick;
}  // namespace Engine

namespace Autoplay {

class Thumb {
public:
    explicit Thumb(Screen& screen) : _screen(screen) {}

    /// Pushes the joystick so the player walks along the floor direction (world x, z), full tilt.
    /// `joystick` is only read: where the thumb pressed it, how far a full push reaches.
    void Push(const Engine::Joystick& joystick, glm::vec2 direction);
    /// Lifts the thumb off the joystick, if it holds it.
    void Lift();
    /// Taps `button` where it shows on screen (the thumb lifts first); false when it does not show.
    bool Tap(const Engine::Button& button);
    bool Holding() const { return _holding; }

private:
    glm::vec2 Home() const;

    Screen& _screen;
    bool _holding = false;
    glm::vec2 _at{0.0f};
};

}  // namespace Autoplay
