#pragma once
// A bar with a value between a minimum and a maximum. The value always stays in that range: a
// value set outside it is clamped, and moving a bound clamps the value again.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {

class Slider : public Component {
public:
    static constexpr const char* TypeName = "Slider";

    float Min() const { return _min; }
    float Max() const { return _max; }
    float Value() const { return _value; }
    /// Raises `ValueChanged` when the (clamped) value differs from the old one.
    void SetValue(float value);
    /// A minimum above the maximum raises the maximum to it, and the other way round.
    void SetMin(float min);
    void SetMax(float max);
    /// The value's place between min and max, 0..1 (0 when the range is empty).
    float NormalizedValue() const;

    Event<float> ValueChanged;

    void Awake() override { SetValue(_value); }
    void Reflect(Reflector& r) override {
        r.Field("_min", _min, Range::Coordinate());
        r.Field("_max", _max, Range::Coordinate());
        r.Field("_value", _value, Range::Coordinate());
    }

private:
    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
};

}  // namespace Engine
