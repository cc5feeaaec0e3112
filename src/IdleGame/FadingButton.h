#pragma once
// A button that fades in when it may be pressed and out when it may not: the free buy zone's.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Button;
class UiGroup;
}  // namespace Engine

namespace Brenvik::IdleGame {

/// Starts faded out. `Enable` fades the group in and lets it take presses, `Disable` the reverse; a
/// press of the button on the same object raises `Clicked`.
class FadingButton : public Engine::Component {
public:
    static constexpr const char* TypeName = "FadingButton";

    /// The button was pressed.
    Engine::Event<> Clicked;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// True between `Enable` and `Disable`.
    bool CanClick() const { return _canClick; }
    void Enable();
    void Disable();

private:
    Engine::Ref<Engine::UiGroup> _canvasGroup;
    float _fadeDuration = 0.5f;
    Engine::Ref<Engine::Button> _button;
    bool _canClick = false;
    Engine::Subscription _pressed;
};

}  // namespace Brenvik::IdleGame
