/*
 * Turns pointer positions into a stick vector. An accepted PointerDown fixes `_origin` and sets
 * `_dragged`; Follow then recomputes `_input` from that origin on the touch and on each accepted
 * Drag, until Release clears the flag and the vector.
 */
#include "Engine/Input/Joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {

namespace {

// cos 67.5 degrees: the widest angle from an axis at which a snapped axis still reads ±1.
constexpr float SnapCosine = 0.38268343f;
// A radius of 0 from a scene would divide by zero.
constexpr float MinRadius = 1e-3f;

// For (0.6, 0.2) the length is 0.632: x gives 0.95 and snaps to 1, y gives 0.32 and snaps to 0.
float Snap(float value, float length) {
    if (length <= 0.0f || std::abs(value) / length <= SnapCosine) return 0.0f;
    return value > 0 ? 1.0f : -1.0f;
}

}  // namespace

bool Joystick::PointerDown(glm::vec2 screen) {
    if (!TakesInput() || _dragged) return false;
    if (_kind == Kind::Fixed) {
        _origin = _center;
        if (glm::length(screen - _center) > _radius) return false;
    } else {
        _origin = screen;
    }
    _dragged = true;
    Follow(screen);
    return true;
}

void Joystick::Drag(glm::vec2 screen) {
    if (TakesInput() && _dragged) Follow(screen);
}

void Joystick::Release() {
    _dragged = false;
    _input = {0.0f, 0.0f};
}

void Joystick::Follow(glm::vec2 screen) {
    const glm::vec2 offset = screen - _origin;
    // Screen y grows downward, so it is negated: with radius 120, an offset of (60, -60) becomes
    // (0.5, 0.5).
    const glm::vec2 raw = glm::vec2(offset.x, -offset.y) / std::max(_radius, MinRadius);
    _magnitude = glm::length(raw);
    if (_magnitude <= _deadZone) {
        _input = {0.0f, 0.0f};
        return;
    }
    _input = _magnitude > 1.0f ? raw / _magnitude : raw;
    // Measured before either axis is snapped, so that snapping x cannot change the outcome for y.
    const float length = glm::length(_input);
    if (_snapHorizontal) _input.x = Snap(_input.x, length);
    if (_snapVertical) _input.y = Snap(_input.y, length);
}

glm::vec2 Joystick::HandlePosition() const {
    return _origin + glm::vec2(_input.x, -_input.y) * _radius;
}

}  // namespace Engine
