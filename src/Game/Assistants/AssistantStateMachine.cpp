/*
 * Enters the first state in Start, then moves on at most once per frame when the current state
 * names a successor.
 */
#include "Game/Assistants/AssistantStateMachine.h"

#include "Game/Assistants/AssistantState.h"
#include "Game/Assistants/StackingAssistent.h"

void AssistantStateMachine::Reflect(Engine::Reflector& r) {
    r.Field("_firstState", _firstState);
}

void AssistantStateMachine::Awake() {
    _assistant = GetComponent<StackingAssistent>();
}

void AssistantStateMachine::Start() {
    _currentState = _firstState;
    if (auto* state = _currentState.Get(); state && _assistant) state->Enter(*_assistant);
}

void AssistantStateMachine::Update() {
    AssistantState* state = _currentState.Get();
    if (!state) return;
    if (AssistantState* next = state->GetNextState()) Transit(*next);
}

void AssistantStateMachine::Transit(AssistantState& next) {
    // Exit comes first so that a transition back to the same state restarts it; Enter does nothing
    // on a state still running.
    if (auto* state = _currentState.Get()) state->Exit();
    _currentState = &next;
    if (_assistant) next.Enter(*_assistant);
}
