/*
 * Resets a transition each time it is enabled, then lets its kind start watching.
 */
#include "Game/Assistants/AssistantTransition.h"

#include "Game/Assistants/AssistantState.h"
#include "Game/Assistants/StackingAssistent.h"

void AssistantTransition::Reflect(Engine::Reflector& r) {
    r.Field("_targetState", _targetState);
    r.Field("_targetAlternativeState", _targetAlternativeState);
}

void AssistantTransition::OnEnable() {
    // Cleared before OnWatching, so a flag raised right there is kept.
    _needTransit = false;
    _needAlternativeTransit = false;
    OnWatching();
}

void AssistantTransition::Init(StackingAssistent& assistant) {
    _assistant = &assistant;
}
