#pragma once
// The game's side of a pointer (the mouse, a finger, or the autoplayer's thumb): pressed on a
// button, the button is clicked on a release over it; pressed anywhere else, the on-screen
// joystick takes it and follows its drags. Positions are screen pixels, y down. The window feeds
// it from SDL's events; a headless autoplayed game feeds it the same calls.
#include <cstdint>
#include <functional>
#include <map>

#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Ui/Button.h"

namespace Gaolkeeper {

class PointerRouter {
public:
    /// The topmost button under a screen pixel, or null.
    using ButtonFinder = std::function<Engine::Button*(glm::vec2)>;

    PointerRouter(Engine::World& world, ButtonFinder buttonAt)
        : _world(world), _buttonAt(std::move(buttonAt)) {}

    void PointerDown(std::int64_t pointer, glm::vec2 pixel);
    void PointerMove(std::int64_t pointer, glm::vec2 pixel);
    void PointerUp(std::int64_t pointer, glm::vec2 pixel);
    /// Lets go of every pointer without a click.
    void ReleaseAll();

private:
    /// What one pointer is pressing.
    struct Press {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Joystick> joystick;
    };

    Engine::World& _world;
    ButtonFinder _buttonAt;
    std::map<std::int64_t, Press> _presses;
};

}  // namespace Gaolkeeper
