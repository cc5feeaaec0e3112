#pragma once
// Leaves the walk to a consumer once the assistant is within range of the point it was sent to.
#include "Game/Assistants/AssistantTransition.h"

class MoveToConsumerState;

/// Measured in a straight line from the assistant to the consumer's node plus the walking state's
/// offset. On arrival it stops the state's search and clears the assistant's target.
class DistanceConsumerTransition : public AssistantTransition {
public:
    static constexpr const char* TypeName = "DistanceConsumerTransition";

    void Reflect(Engine::Reflector& r) override;
    void Update() override;

private:
    float _transitionRange = 1.0f;
    Engine::Ref<MoveToConsumerState> _currentState;
};
