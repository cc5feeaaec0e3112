/*
 * Turns SDL events into engine key states and pointer calls in output pixels. Handle sorts the
 * events: keys go through KeyOf to the input service, while the mouse and the fingers go to the
 * pointer router under separate ids. Each accepted key change also re-aims the on-screen joystick,
 * which the keys grab and drag like a finger and let go when the axes return to zero. Losing the
 * focus releases keys, joystick and pointers together.
 */
#include "Window/InputRouter.h"

namespace Gaolkeeper {

// Scancodes name physical key positions, so the WASD block stays in place on other keyboard
// layouts.
std::optional<Engine::Key> InputRouter::KeyOf(SDL_Scancode code) {
    using Engine::Key;
    // Needs the engine's letters to be consecutive, as SDL's are: C lies 2 after A on both sides.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL places 0 after 9, so it is outside this range and has its own case below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        default:
            return std::nullopt;
    }
}

void InputRouter::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(e.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID; the finger
            // cases already handle it, and taking both would press twice.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                PointerDown(MousePointer,
                            WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only as a drag, with the left button held.
            if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                PointerMove(MousePointer,
                            WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                PointerUp(MousePointer,
                          WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
            PointerDown(e.tfinger.fingerId, TouchToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            PointerMove(e.tfinger.fingerId, TouchToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            PointerUp(e.tfinger.fingerId, TouchToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_WINDOWEVENT:
            // A release made while another window has the focus may not arrive here, which would
            // leave a key or pointer held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default:
            break;
    }
}

void InputRouter::Key(const SDL_KeyboardEvent& key) {
    auto mapped = KeyOf(key.keysym.scancode);
    if (!mapped || key.repeat) return;
    auto& input = _world.Service<Engine::Input>();
    if (key.type == SDL_KEYDOWN)
        input.PressKey(*mapped);
    else
        input.ReleaseKey(*mapped);
    // Comes after the key change because it reads the axes that change produces.
    SteerJoystickByKeys();
}

void InputRouter::SteerJoystickByKeys() {
    // The player walks by the on-screen joystick alone, so on a desktop the keys hold it as a
    // thumb would: pressed at the lower middle of the screen, pushed fully the keys' way.
    glm::vec2 axes = _world.Service<Engine::Input>().Axes();
    Engine::Joystick* held = _keyJoystick.Get();
    // Returning here also keeps a zero vector away from the normalize below, which would divide by
    // zero.
    if (axes == glm::vec2(0.0f)) {
        if (held) held->PointerUp();
        _keyJoystick.Reset();
        return;
    }
    if (!held) {
        // On an 800 by 600 output this is pixel (400, 450).
        const glm::vec2 thumb = TouchToPixels(0.5f, 0.75f);
        for (auto* joystick : _world.ActiveScene().FindListed<Engine::Joystick>())
            if (!joystick->Dragged() && joystick->PointerDown(thumb)) {
                held = joystick;
                break;
            }
        if (!held) return;  // a finger holds the joystick: the finger wins
        _keyJoystick = held;
    }
    // Normalizing gives diagonals the same full push: axes (1, 1) become about (0.71, 0.71), so
    // the thumb ends one radius from the origin.
    glm::vec2 push = glm::normalize(axes);
    held->Drag(held->Origin() + glm::vec2(push.x, -push.y) * held->Radius());  // screen y points down
}

void InputRouter::ReleaseAll() {
    _world.Service<Engine::Input>().ReleaseAll();
    // The keys pressed this joystick directly, not through the pointer router, so it needs its own
    // release.
    if (auto* joystick = _keyJoystick.Get()) joystick->PointerUp();
    _keyJoystick.Reset();
    _pointers.ReleaseAll();
}

// Mouse positions come in window units, which differ from pixels on a high-density display: with
// an 800 wide window and 1600 pixels of output, x 100 becomes 200. The lower bound of 1 avoids
// dividing by a zero size.
glm::vec2 InputRouter::WindowToPixels(float x, float y) const {
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(_window, &w, &h);
    if (SDL_Renderer* renderer = SDL_GetRenderer(_window)) SDL_GetRendererOutputSize(renderer, &pw, &ph);
    return {x * static_cast<float>(pw) / static_cast<float>(std::max(w, 1)),
            y * static_cast<float>(ph) / static_cast<float>(std::max(h, 1))};
}

// Takes fractions of the window from 0 to 1, as SDL reports fingers, so the window size is not
// needed.
glm::vec2 InputRouter::TouchToPixels(float x, float y) const {
    int pw = 1, ph = 1;
    if (SDL_Renderer* renderer = SDL_GetRenderer(_window)) SDL_GetRendererOutputSize(renderer, &pw, &ph);
    return {x * static_cast<float>(pw), y * static_cast<float>(ph)};
}

}  // namespace Gaolkeeper
