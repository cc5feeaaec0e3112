#include "IdleGame/Examples/AddCurrencyButton.h"

#include "Engine/Ui/Button.h"
#include "IdleGame/SoftCurrencyHolder.h"

namespace Brenvik::IdleGame::Examples {

void AddCurrencyButton::Awake() {
    if (!_button) _button = GetComponent<Engine::Button>();
}

void AddCurrencyButton::OnEnable() {
    if (auto* button = _button.Get())
        _clicked = button->Clicked.Subscribe([this] {
            if (auto* holder = _currencyHolder.Get()) holder->Add(_addValue);
        });
}

void AddCurrencyButton::OnDisable() {
    _clicked.Reset();
}

}  // namespace Brenvik::IdleGame::Examples
