/*
 * Starts in _firstState and makes at most one state change per Update.
 */
#include "Game/Prisoners/PrisonerStateMachine.h"

#include "Game/Prisoners/PrisonerMap2.h"

void PrisonerStateMachine::Awake() {
    _prisoner = GetComponent<PrisonerMap2>();
}

void PrisonerStateMachine::Start() {
    _currentState = _firstState;
    if (PrisonerState* first = _currentState.Get()) first->Enter(_prisoner.Get());
}

void PrisonerStateMachine::Update() {
    PrisonerState* current = _currentState.Get();
    if (current == nullptr) return;
    PrisonerState* next = current->GetNextState();
    if (next == nullptr) return;
    // Exit must come before Enter: a transition back to the same state would otherwise find it
    // still enabled and do nothing.
    current->Exit();
    _currentState = next;
    next->Enter(_prisoner.Get());
}
