/*
 * Relays presses of the object's button as its own event and ties a may-press flag to the fade of
 * a group. The subscription lives from `OnEnable` to `OnDisable`, while `Enable` and `Disable`
 * change only the flag and the group.
 */
#include "IdleGame/FadingButton.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiGroup.h"
#include "IdleGame/Extentions.h"

namespace Brenvik::IdleGame {

void FadingButton::Reflect(Engine::Reflector& r) {
    r.Field("_canvasGroup", _canvasGroup);
    r.Field("_fadeDuration", _fadeDuration, Engine::Range::Duration(60));
}

void FadingButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (Engine::UiGroup* group = _canvasGroup.Get()) Extentions::DisableFade(*group, _fadeDuration);
}

void FadingButton::OnEnable() {
    if (Engine::Button* button = _button.Get())
        _pressed = button->Clicked.Subscribe([this] { Clicked.Invoke(); });
}

void FadingButton::OnDisable() {
    _pressed.Reset();
}

void FadingButton::Enable() {
    // Set even without a group, so `CanClick` does not depend on one.
    _canClick = true;
    if (Engine::UiGroup* group = _canvasGroup.Get()) Extentions::EnableFade(*group, _fadeDuration);
}

void FadingButton::Disable() {
    _canClick = false;
    if (Engine::UiGroup* group = _canvasGroup.Get()) Extentions::DisableFade(*group, _fadeDuration);
}

}  // namespace Brenvik::IdleGame
