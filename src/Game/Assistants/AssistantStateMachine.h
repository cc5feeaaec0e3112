#pragma once
// Runs a stacking assistant's cycle of states: each frame it asks the running state whether one of
// its transitions fired, and if so moves on to the state that transition names.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class AssistantState;
class StackingAssistent;

/// Placed disabled; the assistant switches it on once, after it is hired, and it runs from then on.
/// Which states follow which is wiring of the scene (each state lists its transitions, each
/// transition names its target).
class AssistantStateMachine : public Engine::Component {
public:
    static constexpr const char* TypeName = "AssistantStateMachine";

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    AssistantState* CurrentState() const { return _currentState.Get(); }

private:
    void Transit(AssistantState& next);

    Engine::Ref<AssistantState> _firstState;
    Engine::Ref<AssistantState> _currentState;
    Engine::Ref<StackingAssistent> _assistant;
};
