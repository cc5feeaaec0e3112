/*
 * Ends the walk from Update by stopping the search, requesting the transition and clearing the
 * target, which also makes later updates return early.
 */
#include "Game/Assistants/DistanceConsumerTransition.h"

#include <glm/geometric.hpp>

#include "Engine/Core/SceneNode.h"
#include "Game/Assistants/MoveToConsumerState.h"
#include "Game/Assistants/StackingAssistent.h"

void DistanceConsumerTransition::Reflect(Engine::Reflector& r) {
    AssistantTransition::Reflect(r);
    r.Field("_transitionRange", _transitionRange, Engine::Range::Size(1000));
    r.Field("_currentState", _currentState);
}

void DistanceConsumerTransition::Update() {
    StackingAssistent* assistant = Assistant();
    MoveToConsumerState* state = _currentState.Get();
    if (!assistant || !state || !assistant->TargetTransform()) return;
    // The state's point is measured because it includes the offset; a distance equal to the range
    // is not yet arrival.
    if (glm::distance(Node().Position(), state->TargetPosition()) >= _transitionRange) return;
    state->StopSearch();
    SetNeedTransit(true);
    assistant->ChangeTargetTransform(nullptr);
}
