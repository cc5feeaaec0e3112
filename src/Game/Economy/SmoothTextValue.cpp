/*
 * Animates a number in a text field with a coroutine that writes through shared fields.
 * StartSmooth stores the field, prefix and target, then either writes at once or starts Count;
 * OnDisable finishes an interrupted count from the stored target.
 */
#include "Game/Economy/SmoothTextValue.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Core/Time.h"
#include "Engine/Ui/TextField.h"

void SmoothTextValue::Reflect(Engine::Reflector& r) {
    r.Field("_duration", _duration, Engine::Range::Duration(60));
    r.Field("_minValueChanges", _minValueChanges, Engine::Range::Count(1e9));
}

void SmoothTextValue::OnDisable() {
    if (!IsCounting()) return;
    _waterfallJob.Stop();
    Write(_target);
}

void SmoothTextValue::StartSmooth(Engine::TextField& field, int startValue, int targetValue,
                                  const std::string& additionalText) {
    // The old count writes through _field and _prefix, so it stops before they change.
    _waterfallJob.Stop();
    _field = &field;
    _prefix = additionalText;
    _target = targetValue;
    // Far apart values are counted in 64 bits: the distance of two ints may not fit in one.
    const long long distance = std::llabs(static_cast<long long>(targetValue) - startValue);
    // With a minimum of 5, 10 to 14 is written directly and 10 to 15 is counted.
    if (distance < _minValueChanges || !IsActiveAndEnabled()) {
        Write(targetValue);
        return;
    }
    _waterfallJob = StartTask(Count(startValue, targetValue));
}

Engine::Task SmoothTextValue::Count(int startValue, int targetValue) {
    const double distance = static_cast<double>(targetValue) - startValue;
    double elapsed = 0.0;
    while (elapsed < _duration) {
        elapsed += GetTime().FixedDeltaTime();
        const double t = std::clamp(elapsed / _duration, 0.0, 1.0);
        // Counting 100 down to 50, a quarter of the way gives 87.5 and shows 87.
        Write(static_cast<long long>(startValue + distance * t));  // cut toward zero
        co_await Engine::Wait::PhysicsStep();
    }
    // Also covers a zero duration, where the loop never runs.
    Write(targetValue);
}

void SmoothTextValue::Write(long long value) const {
    if (Engine::TextField* field = _field.Get()) field->SetText(_prefix + std::to_string(value));
}
