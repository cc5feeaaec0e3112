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
            // The holder refuses an amount below 1; a scene's 0 or less makes the button do nothing.
            if (auto* holder = _currencyHolder.Get(); holder != nullptr && _addValue > 0)
                holder->Add(_addValue);
        });
}

void AddCurrencyButton::OnDisable() {
    _clicked.Reset();
}

}  // namespace Brenvik::IdleGame::Examples
