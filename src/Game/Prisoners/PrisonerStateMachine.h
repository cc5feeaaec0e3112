#pragma once
// Runs the states of a second-map prisoner: one current state, moved on once per frame.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/PrisonerState.h"

class PrisonerMap2;

class PrisonerStateMachine : public Engine::Component {
public:
    static constexpr const char* TypeName = "PrisonerStateMachine";

    void Reflect(Engine::Reflector& r) override { r.Field("_firstState", _firstState); }
    void Awake() override;
    void Start() override;
    void Update() override;

    PrisonerState* CurrentState() const { return _currentState.Get(); }

private:
    Engine::Ref<PrisonerState> _firstState;
    Engine::Ref<PrisonerState> _currentState;
    Engine::Ref<PrisonerMap2> _prisoner;
};
