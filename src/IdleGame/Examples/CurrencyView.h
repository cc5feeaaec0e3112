#pragma once
// An example money display.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class TextField;
}

namespace Brenvik::IdleGame {
class SoftCurrencyHolder;
}

namespace Brenvik::IdleGame::Examples {

/// Shows "$" and the balance: before the first frame and at every change while enabled.
class CurrencyView : public Engine::Component {
public:
    static constexpr const char* TypeName = "CurrencyView";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Show(int balance);

    Engine::Ref<SoftCurrencyHolder> _holder;
    Engine::Ref<Engine::TextField> _currencyText;
    Engine::Subscription _changed;
};

}  // namespace Brenvik::IdleGame::Examples
