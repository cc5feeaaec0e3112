/*
 * Writes the holder's balance into a text field, by a direct read at the start and by subscription
 * afterwards.
 */
#include "IdleGame/Examples/CurrencyView.h"

#include <string>

#include "Engine/Ui/TextField.h"
#include "IdleGame/SoftCurrencyHolder.h"

namespace Brenvik::IdleGame::Examples {

void CurrencyView::Reflect(Engine::Reflector& r) {
    r.Field("_holder", _holder);
    r.Field("_currencyText", _currencyText);
}

void CurrencyView::OnEnable() {
    if (auto* holder = _holder.Get())
        _changed = holder->BalanceChanged.Subscribe([this](int value) { Show(value); });
}

void CurrencyView::OnDisable() {
    _changed.Reset();
}

void CurrencyView::Start() {
    // The subscription reports only changes, so the balance that already stands has to be read
    // once here.
    if (auto* holder = _holder.Get()) Show(holder->Value());
}

void CurrencyView::Show(int balance) {
    if (auto* text = _currencyText.Get()) text->SetText("$" + std::to_string(balance));
}

}  // namespace Brenvik::IdleGame::Examples
