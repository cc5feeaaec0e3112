/*
 * Hands the prisoner to the first stack that can take its layer, then disables the zone.
 */
#include "Game/Prisoners/PrisonerProducerZone.h"

namespace Brenvik::IdleGame {

void PrisonerProducerZone::Awake() {
    StackInteractableZone::Awake();
    _myself = GetComponent<PrisonerStackableObjectPresenter>();
    SetEnabled(true);
}

bool PrisonerProducerZone::CanInteract(StackPresenter& enteredStack) {
    return !_taken && _myself && _myself->Stackable() && enteredStack.CanAddToStack(_myself->Layer());
}

void PrisonerProducerZone::InteractAction(StackPresenter& enteredStack) {
    // Set before anything else, so a further stack asking CanInteract during or after the
    // hand-over is refused.
    _taken = true;
    enteredStack.AddToStackWithoutView(_myself->Stackable());
    Taked.Invoke(&enteredStack);
    SetEnabled(false);
    DropPresenters(&enteredStack);
}

}  // namespace Brenvik::IdleGame
