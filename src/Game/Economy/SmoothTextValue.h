#pragma once
// Counts a number shown in a text field up (or down) to a new value.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class TextField;
}

/// Writes a prefix and a whole number into a text field, counting from the old number to the new one
/// over `_duration` seconds, one step per physics step; changes smaller than `_minValueChanges` are
/// written at once. At most one count runs: a new one replaces it. Numbers are plain decimal digits.
class SmoothTextValue : public Engine::Component {
public:
    static constexpr const char* TypeName = "SmoothTextValue";

    void Reflect(Engine::Reflector& r) override;
    /// A count cut short by the object going inactive writes its target at once, so the field never
    /// keeps a number on the way.
    void OnDisable() override;

    void StartSmooth(Engine::TextField& field, int startValue, int targetValue,
                     const std::string& additionalText);
    bool IsCounting() const { return _waterfallJob.Running(); }

private:
    Engine::Task Count(int startValue, int targetValue);
    void Write(long long value) const;

    float _duration = 0.5f;
    int _minValueChanges = 5;
    Engine::TaskHandle _waterfallJob;
    Engine::Ref<Engine::TextField> _field;
    std::string _prefix;
    int _target = 0;
};
