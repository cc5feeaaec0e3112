#pragma once
// The transition a second-map prisoner takes when a carrier takes it: it starts following the carrier.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/PrisonerProducerZone.h"
#include "Game/Prisoners/PrisonerTransition.h"

/// On `Taked` of `_prisonerProducerZone`: the prisoner's agent gets the stopping distance
/// `_followDistance` and the speed `_speed`, the carrier becomes its target, and the machine moves on.
class PlayerTakePrisonerTransition : public PrisonerTransition {
public:
    static constexpr const char* TypeName = "PlayerTakePrisonerTransition";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override { _taked.Reset(); }

private:
    void OnTaked(Brenvik::IdleGame::StackPresenter* carrier);

    Engine::Ref<Brenvik::IdleGame::PrisonerProducerZone> _prisonerProducerZone;
    float _followDistance = 1.0f;
    float _speed = 3.5f;
    Engine::Subscription _taked;
};
