#pragma once
// The component that owns a balance: it reads it when enabled and writes it at every change.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "IdleGame/Model/Currency.h"

namespace Brenvik::IdleGame {

/// Owns a Currency made anew by `InitCurrency()` each time the component is enabled, read from the
/// store at once. Every change is raised as `BalanceChanged` and then written; disabling writes too.
/// Subscribers of `BalanceChanged` keep their subscription across a disable and re-enable.
class CurrencyHolder : public Engine::Component {
public:
    /// The new balance, after every change (loading raises nothing).
    Engine::Event<int> BalanceChanged;

    /// The balance; 0 before the holder was first enabled.
    int Value() const { return _currency ? _currency->Value() : 0; }
    bool HasMoney() const { return Value() > 0; }
    /// Adds to the balance, as Currency::Add: an amount below 1 is ArgumentOutOfRangeError ("value").
    void Add(int value);
    /// Takes from the balance, stopping at 0; an amount of 0 or less is ignored, so a price of 0
    /// spends nothing.
    void Spend(int value);

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A new, not yet loaded model of the balance this holder keeps.
    virtual std::unique_ptr<Model::Currency> InitCurrency() = 0;

private:
    Model::Currency& Balance();
    void OnBalanceChanged();

    std::unique_ptr<Model::Currency> _currency;
    Engine::Subscription _changed;
};

}  // namespace Brenvik::IdleGame
