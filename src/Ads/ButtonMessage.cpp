/*
 * Turns a button's clicks into named messages to a scene object. Awake must run before OnEnable,
 * because it fills in an unset button from this object and OnEnable subscribes only if there is
 * one.
 */
#include "Ads/ButtonMessage.h"

#include "Engine/Core/World.h"
#include "Engine/Ui/Button.h"
#include "Platform/DebugLog.h"
#include "Platform/MessageTarget.h"

void ButtonMessage::Awake() {
    if (!_button) _button = GetComponent<Engine::Button>();
    if (!_target) _target = &Object();
}

void ButtonMessage::OnEnable() {
    if (auto* button = _button.Get()) _clicked = button->Clicked.Subscribe([this] { Send(); });
}

void ButtonMessage::OnDisable() {
    _clicked.Reset();
}

void ButtonMessage::Send() {
    auto* target = _target.Get();
    // A false result means that nothing on the target took the message, and falls through to the
    // log just as a missing target does.
    if (target && Platform::SendMessageTo(*target, _method, {})) return;
    // A wiring fault of the scene: said once per click, and the click does nothing else.
    GetWorld().Service<Platform::DebugLog>().Error(
        Object().Path() + ": ButtonMessage: nothing on " +
        (target ? target->Path() : std::string("a destroyed object")) + " takes '" + _method + "'");
}
