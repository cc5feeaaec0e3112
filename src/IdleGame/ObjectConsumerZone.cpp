/*
 * Moves one item per action from the entered stack into the zone's own. IndexOfAccepted picks the
 * item, CanInteract turns its answer into yes or no, and InteractAction searches again before it
 * moves anything.
 */
#include "IdleGame/ObjectConsumerZone.h"

#include "Engine/Core/Errors.h"

namespace Brenvik::IdleGame {

void ObjectConsumerZone::Reflect(Engine::Reflector& r) {
    StackInteractableZone::Reflect(r);
    r.Field("_selfStack", _selfStack);
}

int ObjectConsumerZone::IndexOfAccepted(const StackPresenter& enteredStack) const {
    StackPresenter* self = _selfStack.Get();
    if (self == nullptr) return -1;
    return IndexOfFirst(enteredStack, [self](int layer) { return self->CanAddToStack(layer); });
}

bool ObjectConsumerZone::CanInteract(StackPresenter& enteredStack) {
    return IndexOfAccepted(enteredStack) >= 0;
}

void ObjectConsumerZone::InteractAction(StackPresenter& enteredStack) {
    const int index = IndexOfAccepted(enteredStack);
    if (index < 0)
        throw Engine::InvalidOperationError("Operation is not valid due to the current state of the object.");
    // An index of 0 or more implies that `_selfStack` is set, since IndexOfAccepted returns -1
    // without it.
    _selfStack->AddToStack(enteredStack.RemoveAt(index));
}

}  // namespace Brenvik::IdleGame
