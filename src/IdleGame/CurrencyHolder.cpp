#include "IdleGame/CurrencyHolder.h"

#include "Engine/Core/Errors.h"

namespace Brenvik::IdleGame {

void CurrencyHolder::Add(int value) {
    Balance().Add(value);
}

void CurrencyHolder::Spend(int value) {
    if (value <= 0) return;
    Balance().Spend(value);
}

void CurrencyHolder::OnEnable() {
    _currency = InitCurrency();
    _currency->Load();
    _changed = _currency->Changed.Subscribe([this] { OnBalanceChanged(); });
}

void CurrencyHolder::OnDisable() {
    _changed.Reset();
    _currency->Save();
}

Model::Currency& CurrencyHolder::Balance() {
    // Before its first enable the holder has read nothing, and a change would be lost at the read.
    if (!_currency) throw Engine::InvalidOperationError("the money holder has not been enabled yet");
    return *_currency;
}

void CurrencyHolder::OnBalanceChanged() {
    BalanceChanged.Invoke(_currency->Value());
    _currency->Save();
}

}  // namespace Brenvik::IdleGame
