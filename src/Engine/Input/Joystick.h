#pragma once
// The on-screen joystick. The front end hands it the pointer's down, drag and up events in screen
// pixels (x to the right, y downward, as windows report them); the game reads the axes.
//
// - The floating kind takes a touch anywhere and shows itself where the finger lands; the fixed
//   kind stays at `_center` and takes only touches within its radius.
// - `Horizontal`, `Vertical` (up is positive) lie in -1..1: zero while the finger is inside the dead
//   zone (a fraction of the radius), the raw offset in radii up to the radius, normalised to length
//   1 beyond it. A snapped axis reads -1, 0 or 1: ±1 while the drag points within 67.5 degrees of
//   that axis, else 0 (so diagonals read (±1, ±1)).
// - `Magnitude` is the last drag length in radii: not clamped, and kept when the finger lifts.
// - `Dragged` is true from the touch until the finger lifts or the joystick is released; then the
//   axes read 0. Once released, the joystick waits for a new touch: further drags of the old one
//   are ignored.
// Disabling it (or deactivating its object) releases it: a thumb that was holding it stops pushing,
// and while disabled it takes no touches or drags.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

class Joystick final : public Component {
public:
    static constexpr const char* TypeName = "Joystick";
    static constexpr bool ListedInScene = true;

    enum class Kind { Floating, Fixed };

    /// A touch; true if the joystick took it.
    bool PointerDown(glm::vec2 screen);
    /// The finger moved (only the touch the joystick took).
    void Drag(glm::vec2 screen);
    /// The finger lifted.
    void PointerUp() { Release(); }
    /// Lets go as a lift of the finger would, without one: axes 0, not dragged, `Magnitude` kept.
    void Release();

    float Horizontal() const { return _input.x; }
    float Vertical() const { return _input.y; }
    glm::vec2 Direction() const { return _input; }
    float Magnitude() const { return _magnitude; }
    bool Dragged() const { return _dragged; }

    /// For drawing: where the base is, whether it is shown, and where the knob is (screen pixels).
    glm::vec2 Origin() const { return _origin; }
    bool Visible() const { return _kind == Kind::Fixed || _dragged; }
    glm::vec2 HandlePosition() const;

    Kind GetKind() const { return _kind; }
    float Radius() const { return _radius; }
    float DeadZone() const { return _deadZone; }

    void Awake() override { _origin = _center; }
    void OnDisable() override { Release(); }
    void Reflect(Reflector& r) override {
        r.Field("_kind", _kind);
        r.Field("_radius", _radius, Range{1, 1e5});
        r.Field("_deadZone", _deadZone, Range::Fraction());
        r.Field("_snapHorizontal", _snapHorizontal);
        r.Field("_snapVertical", _snapVertical);
        r.Field("_center", _center, Range::Coordinate());
    }

private:
    bool TakesInput() const { return Enabled() && Object().ActiveInHierarchy(); }
    void Follow(glm::vec2 screen);

    Kind _kind = Kind::Floating;
    float _radius = 120.0f;
    float _deadZone = 0.0f;
    bool _snapHorizontal = false;
    bool _snapVertical = false;
    glm::vec2 _center{200.0f, 800.0f};

    glm::vec2 _origin{0.0f, 0.0f};
    glm::vec2 _input{0.0f, 0.0f};
    float _magnitude = 0.0f;
    bool _dragged = false;
};

template <>
struct EnumNames<Joystick::Kind> {
    static std::vector<std::pair<std::string, int>> Get() { return {{"Floating", 0}, {"Fixed", 1}}; }
};

}  // namespace Engine
