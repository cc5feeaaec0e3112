#pragma once
// A plug that stands where something is still to be bought: when its buy zone unlocks, it shrinks
// away and is gone.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/BuyZonePresenter.h"

class Plug : public Engine::Component {
public:
    static constexpr const char* TypeName = "Plug";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override { _unlocked.Reset(); }

private:
    void Vanish();

    Engine::Ref<Brenvik::IdleGame::BuyZonePresenter> _buyZone;
    float _scaleDuration = 0.5f;
    Engine::Subscription _unlocked;
};
