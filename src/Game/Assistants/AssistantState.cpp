/*
 * Switches a state and its transitions on and off together, and picks the next state from the
 * flags those transitions raise.
 */
#include "Game/Assistants/AssistantState.h"

#include "Game/Assistants/AssistantTransition.h"
#include "Game/Assistants/StackingAssistent.h"

void AssistantState::Reflect(Engine::Reflector& r) {
    r.Field("_transitions", _transitions);
}

void AssistantState::Enter(StackingAssistent& assistant) {
    if (IsRunning()) return;
    // Stored before enabling, so the work a state starts in OnEnable can already reach its
    // assistant.
    _assistant = &assistant;
    SetEnabled(true);
    for (auto& ref : _transitions) {
        if (AssistantTransition* transition = ref.Get()) {
            transition->SetEnabled(true);
            transition->Init(assistant);
        }
    }
}

void AssistantState::Exit() {
    if (!IsRunning()) return;
    for (auto& ref : _transitions)
        if (AssistantTransition* transition = ref.Get()) transition->SetEnabled(false);
    SetEnabled(false);
}

AssistantState* AssistantState::GetNextState() const {
    for (const auto& ref : _transitions) {
        const AssistantTransition* transition = ref.Get();
        if (!transition) continue;
        // The first raised flag decides, even when its target is unset: null is returned and later
        // transitions are not asked.
        if (transition->NeedTransit()) return transition->TargetState();
        if (transition->NeedAlternativeTransit()) return transition->TargetAlternativeState();
    }
    return nullptr;
}
