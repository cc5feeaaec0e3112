#include "Engine/Input/Input.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

namespace Engine {

namespace {
constexpr std::string_view AxisNames[] = {"Horizontal", "Vertical"};
}  // namespace

// Presses made between frames and during a frame alike are seen by the frame that runs next, so
// what a frame reads does not depend on which component reads first.
std::uint64_t Input::NextFrame() const {
    return _world.GetTime().FrameCount() + 1;
}

std::size_t Input::Index(Key key) {
    const auto i = static_cast<std::size_t>(key);
    if (i >= KeyCount) throw ArgumentOutOfRangeError("key");
    return i;
}

void Input::PressKey(Key key) {
    KeyState& s = _keys[Index(key)];
    if (s.held) return;  // auto-repeat of a held key is not a new press
    s.held = true;
    s.pressedFor = NextFrame();
}

void Input::ReleaseKey(Key key) {
    KeyState& s = _keys[Index(key)];
    if (!s.held) return;
    s.held = false;
    s.releasedFor = NextFrame();
}

void Input::ReleaseAll() {
    for (std::size_t i = 0; i < KeyCount; ++i) ReleaseKey(static_cast<Key>(i));
    _fed = {0.0f, 0.0f};
}

bool Input::IsKeyHeld(Key key) const {
    return _keys[Index(key)].held;
}

bool Input::WasKeyPressed(Key key) const {
    return _keys[Index(key)].pressedFor == _world.GetTime().FrameCount();
}

bool Input::WasKeyReleased(Key key) const {
    return _keys[Index(key)].releasedFor == _world.GetTime().FrameCount();
}

std::size_t Input::AxisIndex(std::string_view axisName) const {
    for (std::size_t i = 0; i < std::size(AxisNames); ++i)
        if (AxisNames[i] == axisName) return i;
    throw ArgumentOutOfRangeError("axisName", "unknown input axis '" + std::string(axisName) + "'");
}

void Input::SetAxis(std::string_view axisName, float value) {
    _fed[AxisIndex(axisName)] = value;
}

float Input::KeyAxis(Key plus, Key plusAlt, Key minus, Key minusAlt) const {
    const float up = IsKeyHeld(plus) || IsKeyHeld(plusAlt) ? 1.0f : 0.0f;
    const float down = IsKeyHeld(minus) || IsKeyHeld(minusAlt) ? 1.0f : 0.0f;
    return up - down;
}

float Input::Axis(std::string_view axisName) const {
    const std::size_t i = AxisIndex(axisName);
    const float keys =
        i == 0 ? KeyAxis(Key::D, Key::Right, Key::A, Key::Left) : KeyAxis(Key::W, Key::Up, Key::S, Key::Down);
    return std::clamp(keys + _fed[i], -1.0f, 1.0f);
}

}  // namespace Engine
