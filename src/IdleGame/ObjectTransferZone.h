#pragma once
// The pickup point: hands out the items piled up in its own stack.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/StackInteractableZone.h"

namespace Brenvik::IdleGame {

/// Each period gives every carried stack the oldest item of the zone's own stack that it accepts,
/// and raises `Transfered`; an item creator fills the own stack and counts the items taken. A carried
/// stack told to load elsewhere gets nothing.
class ObjectTransferZone : public StackInteractableZone {
public:
    static constexpr const char* TypeName = "ObjectTransferZone";

    /// An item was handed out.
    Engine::Event<> Transfered;

    void Reflect(Engine::Reflector& r) override;

    /// Items in the own stack.
    int Count() const;
    /// The stack the zone hands out from.
    StackPresenter* SelfStack() const { return _selfStack.Get(); }

protected:
    bool CanInteract(StackPresenter& enteredStack) override;
    /// InvalidOperationError when the stack accepts no item of the own stack.
    void InteractAction(StackPresenter& enteredStack) override;

private:
    int IndexOfAccepted(StackPresenter& enteredStack) const;

    Engine::Ref<StackPresenter> _selfStack;
};

}  // namespace Brenvik::IdleGame
