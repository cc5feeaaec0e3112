#pragma once
// A buy zone that costs nothing: standing in it shows a button, and pressing the button unlocks it.
#include "Engine/Core/Ref.h"
#include "IdleGame/BuyZonePresenter.h"

namespace Brenvik::IdleGame {

class FadingButton;

/// Shows its button 0.45 s after the player came in and hides it when the player leaves; a press
/// pays the whole price at once (no money is taken) and stores the zone as paid.
class FreeBuyZonePresenter : public BuyZonePresenter {
public:
    static constexpr const char* TypeName = "FreeBuyZonePresenter";

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnBuyZoneLoaded(Model::BuyZone& zone) override { _freeBuyZone = &zone; }
    void OnEnabled() override;
    void OnDisabled() override { _clicked.Reset(); }
    void OnEnter() override;
    void OnExit() override;
    void BuyFrame(Model::BuyZone& /*zone*/, SoftCurrencyHolder& /*holder*/) override {}

private:
    void OnClicked();

    Engine::Ref<FadingButton> _unlockButton;
    Model::BuyZone* _freeBuyZone = nullptr;
    Engine::Subscription _clicked;
};

}  // namespace Brenvik::IdleGame
