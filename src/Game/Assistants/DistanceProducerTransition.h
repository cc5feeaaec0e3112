#pragma once
// Leaves the walk to a producer once the assistant is within range of the producer's pick-up zone.
#include "Game/Assistants/AssistantTransition.h"

class MoveToProducerState;

/// Measured in a straight line from the assistant to the pick-up zone itself, without the walking
/// state's offset. On arrival it stops the state's search and clears the assistant's target.
class DistanceProducerTransition : public AssistantTransition {
public:
    static constexpr const char* TypeName = "DistanceProducerTransition";

    void Reflect(Engine::Reflector& r) override;
    void Update() override;

private:
    float _transitionRange = 1.0f;
    Engine::Ref<MoveToProducerState> _currentState;
};
