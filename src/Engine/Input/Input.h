#pragma once
// The keyboard and the input axes, world-wide (`world.Service<Engine::Input>()`). The front end (or
// a test, or the autoplayer) reports key presses and releases and may feed axis values; the game
// reads them in its frame. A key pressed between two frames reads as "pressed this frame" for the
// whole of the next frame, whoever reads it first.
//
// Axes: "Horizontal" is +1 for D or Right, -1 for A or Left; "Vertical" is +1 for W or Up, -1 for S
// or Down; a fed value adds to the keys' and the sum is kept within -1..1.
#include <array>
#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "Engine/Input/Key.h"

namespace Engine {

class World;

class Input {
public:
    explicit Input(World& world) : _world(world) {}

    /// Front end: a key went down / up.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    /// Front end: an analogue value for "Horizontal" or "Vertical" (a gamepad stick, the autoplayer).
    void SetAxis(std::string_view axisName, float value);
    /// Lets go of every key and fed axis value (the window lost focus).
    void ReleaseAll();

    /// The key is down.
    bool IsKeyHeld(Key key) const;
    /// The key went down before this frame began (since the frame before).
    bool WasKeyPressed(Key key) const;
    /// The key went up before this frame began (since the frame before).
    bool WasKeyReleased(Key key) const;
    /// "Horizontal" or "Vertical", in -1..1; any other name is an ArgumentOutOfRangeError ("axisName").
    float Axis(std::string_view axisName) const;
    /// (Horizontal, Vertical).
    glm::vec2 Axes() const { return {Axis("Horizontal"), Axis("Vertical")}; }

private:
    struct KeyState {
        bool held = false;
        std::uint64_t pressedFor = 0;   // the frame that sees the press
        std::uint64_t releasedFor = 0;  // the frame that sees the release
    };
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

    std::size_t AxisIndex(std::string_view axisName) const;
    float KeyAxis(Key plus, Key plusAlt, Key minus, Key minusAlt) const;
    std::uint64_t NextFrame() const;
    static std::size_t Index(Key key);

    World& _world;
    std::array<KeyState, KeyCount> _keys{};
    std::array<float, 2> _fed{0.0f, 0.0f};
};

}  // namespace Engine
