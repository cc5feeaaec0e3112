/*
 * Switches a state and its transitions on and off together, and lets the first transition asking
 * to move name the next state.
 */
#include "Game/Prisoners/PrisonerState.h"

#include "Game/Prisoners/PrisonerMap2.h"
#include "Game/Prisoners/PrisonerTransition.h"

void PrisonerState::Reflect(Engine::Reflector& r) {
    r.Field("_transitions", _transitions);
}

void PrisonerState::Enter(PrisonerMap2* prisoner) {
    // The enabled flag doubles as the live flag, so entering twice keeps the first prisoner.
    if (Enabled()) return;
    _prisoner = prisoner;
    SetEnabled(true);
    for (const auto& transition : _transitions) {
        if (!transition) continue;
        transition->SetEnabled(true);
        transition->Init(_prisoner.Get());
    }
}

void PrisonerState::Exit() {
    if (!Enabled()) return;
    for (const auto& transition : _transitions)
        if (transition) transition->SetEnabled(false);
    SetEnabled(false);
}

PrisonerState* PrisonerState::GetNextState() const {
    // List order is priority: when two ask at once, the earlier one wins.
    for (const auto& transition : _transitions)
        if (transition && transition->NeedTransit()) return transition->TargetState();
    return nullptr;
}
