/*
 * Follows the balance through its change event while enabled, and writes the text directly when
 * there is no counter to animate it.
 */
#include "Game/Economy/MoneyView.h"

#include <string>

#include "Engine/Ui/TextField.h"
#include "Game/Economy/SmoothTextValue.h"
#include "IdleGame/SoftCurrencyHolder.h"

void MoneyView::Reflect(Engine::Reflector& r) {
    r.Field("_text", _text);
    r.Field("_smoothTextValue", _smoothTextValue);
    r.Field("_playerBalance", _playerBalance);
}

void MoneyView::OnEnable() {
    if (auto* balance = _playerBalance.Get())
        _balanceChanged = balance->BalanceChanged.Subscribe([this](int value) { OnBalanceChanged(value); });
}

void MoneyView::OnDisable() {
    _balanceChanged.Reset();
}

// Leaves `_currentValue` at -1, so the first change still counts as the first.
void MoneyView::Start() {
    const auto* balance = _playerBalance.Get();
    if (auto* text = _text.Get(); text && balance) text->SetText("$" + std::to_string(balance->Value()));
}

void MoneyView::OnBalanceChanged(int value) {
    // The first change has no earlier value to start from: a change to 70 runs from 70 to 70, and
    // a later one to 90 from 70 to 90.
    const int start = _currentValue == -1 ? value : _currentValue;
    Engine::TextField* text = _text.Get();
    if (SmoothTextValue* counter = _smoothTextValue.Get(); counter && text)
        counter->StartSmooth(*text, start, value, "$");
    else if (text)
        text->SetText("$" + std::to_string(value));
    _currentValue = value;
}
