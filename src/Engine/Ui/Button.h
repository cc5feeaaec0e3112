#pragma once
// A pressable interface element. The front end calls `Click()` when the player taps it; game code
// may call it too. A press is ignored while the button cannot be pressed: when it is not
// interactable itself, when a `UiGroup` on it or above it is not interactable, or when the button
// is disabled or its object inactive.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {

class Button final : public Component {
public:
    static constexpr const char* TypeName = "Button";
    static constexpr bool ListedInScene = true;

    /// The button's own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether a press would be taken now (the rules above).
    bool CanBePressed() const;

    /// A press: raises `Clicked` if the button can be pressed. Returns whether it was taken.
    bool Click();

    Event<> Clicked;

    void Reflect(Reflector& r) override { r.Field("_interactable", _interactable); }

private:
    bool _interactable = true;
};

}  // namespace Engine
