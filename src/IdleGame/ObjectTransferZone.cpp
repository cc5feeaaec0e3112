/*
 * Hands one item per action from the zone's own stack to the entered one, then raises Transfered.
 * CanInteract applies two tests, the carrier's loading restriction and then the layers;
 * InteractAction repeats only the second, so the restriction holds only if CanInteract is asked
 * first.
 */
#include "IdleGame/ObjectTransferZone.h"

#include "Engine/Core/Errors.h"
#include "IdleGame/PlayerStackPresenter.h"

namespace Brenvik::IdleGame {

void ObjectTransferZone::Reflect(Engine::Reflector& r) {
    StackInteractableZone::Reflect(r);
    r.Field("_selfStack", _selfStack);
}

int ObjectTransferZone::Count() const {
    return _selfStack ? _selfStack->Count() : 0;
}

int ObjectTransferZone::IndexOfAccepted(StackPresenter& enteredStack) const {
    if (!_selfStack) return -1;
    return IndexOfFirst(*_selfStack,
                        [&enteredStack](int layer) { return enteredStack.CanAddToStack(layer); });
}

bool ObjectTransferZone::CanInteract(StackPresenter& enteredStack) {
    // For a stack that is not a PlayerStackPresenter the cast gives null, and the layer test alone
    // decides.
    const auto* carried = dynamic_cast<const PlayerStackPresenter*>(&enteredStack);
    if (carried && _selfStack && !carried->LoadsFrom(*_selfStack)) return false;
    return IndexOfAccepted(enteredStack) >= 0;
}

void ObjectTransferZone::InteractAction(StackPresenter& enteredStack) {
    const int index = IndexOfAccepted(enteredStack);
    if (index < 0)
        throw Engine::InvalidOperationError("Operation is not valid due to the current state of the object.");
    enteredStack.AddToStack(_selfStack->RemoveAt(index));
    Transfered.Invoke();
}

}  // namespace Brenvik::IdleGame
