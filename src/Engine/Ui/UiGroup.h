#pragma once
// A group of interface elements (this object and its descendants) faded and switched together:
// its opacity multiplies the elements' own, and while it is not interactable no button inside it
// can be pressed.
#include <algorithm>

#include "Engine/Core/Component.h"

namespace Engine {

class UiGroup : public Component {
public:
    static constexpr const char* TypeName = "UiGroup";

    float Opacity() const { return _opacity; }
    /// Kept within 0..1.
    void SetOpacity(float opacity) { _opacity = std::clamp(opacity, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Reflect(Reflector& r) override {
        r.Field("_opacity", _opacity, Range::Fraction());
        r.Field("_interactable", _interactable);
    }

private:
    float _opacity = 1.0f;
    bool _interactable = true;
};

}  // namespace Engine
