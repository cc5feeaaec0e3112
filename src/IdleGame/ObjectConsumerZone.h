#pragma once
// The zone that takes items in.
#include "Engine/Core/Ref.h"
#include "IdleGame/StackInteractableZone.h"

namespace Brenvik::IdleGame {

/// Each period takes from every carried stack its oldest item that the zone's own stack accepts.
class ObjectConsumerZone : public StackInteractableZone {
public:
    static constexpr const char* TypeName = "ObjectConsumerZone";

    void Reflect(Engine::Reflector& r) override;

    /// The stack the zone fills (a shop's shelf).
    StackPresenter* SelfStack() const { return _selfStack.Get(); }

protected:
    bool CanInteract(StackPresenter& enteredStack) override;
    /// InvalidOperationError when no item of the stack is accepted.
    void InteractAction(StackPresenter& enteredStack) override;

private:
    int IndexOfAccepted(const StackPresenter& enteredStack) const;

    Engine::Ref<StackPresenter> _selfStack;
};

}  // namespace Brenvik::IdleGame
