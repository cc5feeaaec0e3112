#pragma once
// Hands the window's events to the game: keys to Engine::Input (whose "Horizontal"/"Vertical" axes
// follow WASD and the arrows; while no finger holds the joystick, the keys push it), and each pointer (the
// mouse or a finger) to the button under it or, pressed anywhere else, to the on-screen joystick. Positions
// are in the renderer's output pixels, the space the frame is drawn in.
#include <cstdint>
#include <optional>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Joystick.h"
#include "PointerRouter.h"
#include "Window/FrameRenderer.h"

namespace Gaolkeeper {

class InputRouter {
public:
    InputRouter(Engine::World& world, const FrameRenderer& frame, SDL_Window* window)
        : _world(world),
          _window(window),
          _pointers(world, [&frame](glm::vec2 pixel) { return frame.ButtonAt(pixel); }) {}

    void Handle(const SDL_Event& event);

    /// The engine key an SDL scancode stands for, if the game knows it.
    static std::optional<Engine::Key> KeyOf(SDL_Scancode code);

    /// A pointer went down at `pixel`: a button under it is pressed on release over it; anywhere
    /// else the joystick takes it.
    void PointerDown(std::int64_t pointer, glm::vec2 pixel) { _pointers.PointerDown(pointer, pixel); }
    void PointerMove(std::int64_t pointer, glm::vec2 pixel) { _pointers.PointerMove(pointer, pixel); }
    void PointerUp(std::int64_t pointer, glm::vec2 pixel) { _pointers.PointerUp(pointer, pixel); }

private:
    static constexpr std::int64_t MousePointer = -1;

    glm::vec2 WindowToPixels(float x, float y) const;
    glm::vec2 TouchToPixels(float x, float y) const;
    void Key(const SDL_KeyboardEvent& key);
    void SteerJoystickByKeys();
    /// Lets go of every key and pointer (the window lost focus).
    void ReleaseAll();

    Engine::World& _world;
    SDL_Window* _window;
    PointerRouter _pointers;
    Engine::Ref<Engine::Joystick> _keyJoystick;  // the joystick the keys hold, if any
};

}  // namespace Gaolkeeper
