#pragma once
// An example button that adds money.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Ui/Button.h"
#include "IdleGame/SoftCurrencyHolder.h"

namespace Brenvik::IdleGame::Examples {

/// While enabled, each click of `_button` (the button of its own object unless set) adds `_addValue`
/// to the holder; a `_addValue` below 1 adds nothing.
class AddCurrencyButton : public Engine::Component {
public:
    static constexpr const char* TypeName = "AddCurrencyButton";

    void Reflect(Engine::Reflector& r) override {
        r.Field("_currencyHolder", _currencyHolder);
        r.Field("_addValue", _addValue, Engine::Range::Count(1e9));
        r.Field("_button", _button);
    }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<SoftCurrencyHolder> _currencyHolder;
    int _addValue = 10;
    Engine::Ref<Engine::Button> _button;
    Engine::Subscription _clicked;
};

}  // namespace Brenvik::IdleGame::Examples
