/*
 * Checks the distance to the assistant's own target in each update and, on arrival, requests the
 * transition and clears that target, so later updates do nothing.
 */
#include "Game/Assistants/DistanceProducerTransition.h"

#include <glm/geometric.hpp>

#include "Engine/Core/SceneNode.h"
#include "Game/Assistants/MoveToProducerState.h"
#include "Game/Assistants/StackingAssistent.h"

void DistanceProducerTransition::Reflect(Engine::Reflector& r) {
    AssistantTransition::Reflect(r);
    r.Field("_transitionRange", _transitionRange, Engine::Range::Size(1000));
    r.Field("_currentState", _currentState);
}

void DistanceProducerTransition::Update() {
    StackingAssistent* assistant = Assistant();
    const Engine::SceneNode* goal = assistant ? assistant->TargetTransform() : nullptr;
    if (!goal) return;
    if (glm::distance(Node().Position(), goal->Position()) >= _transitionRange) return;
    // Left running, the search would set a new target on its next pass and send the assistant off
    // again.
    if (auto* state = _currentState.Get()) state->StopSearch();
    SetNeedTransit(true);
    assistant->ChangeTargetTransform(nullptr);
}
