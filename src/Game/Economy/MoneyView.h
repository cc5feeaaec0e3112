#pragma once
// The balance on the heads-up display.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class TextField;
}
namespace Brenvik::IdleGame {
class SoftCurrencyHolder;
}

class SmoothTextValue;

/// Shows "$" and the player's balance: written before the first frame, then counted to each new
/// balance by its `SmoothTextValue`.
class MoneyView : public Engine::Component {
public:
    static constexpr const char* TypeName = "MoneyView";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnBalanceChanged(int value);

    Engine::Ref<Engine::TextField> _text;
    Engine::Ref<SmoothTextValue> _smoothTextValue;
    Engine::Ref<Brenvik::IdleGame::SoftCurrencyHolder> _playerBalance;
    int _currentValue = -1;
    Engine::Subscription _balanceChanged;
};
