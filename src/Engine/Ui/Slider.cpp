/*
 * Keeps a value within two movable bounds and reports changes.
 */
#include "Engine/Ui/Slider.h"

#include <algorithm>

namespace Engine {

void Slider::SetValue(float value) {
    const float clamped = std::clamp(value, _min, _max);
    if (clamped == _value) return;
    // Stored before the event, so listeners reading the slider see the new value.
    _value = clamped;
    ValueChanged.Invoke(_value);
}

void Slider::SetMin(float min) {
    _min = min;
    // std::clamp needs min <= max.
    _max = std::max(_max, min);
    SetValue(_value);
}

void Slider::SetMax(float max) {
    _max = max;
    _min = std::min(_min, max);
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

}  // namespace Engine
