#pragma once
// The zone that destroys items.
#include "IdleGame/Model/StackableLayerMask.h"
#include "IdleGame/StackInteractableZone.h"

namespace Brenvik::IdleGame {

/// Each period takes from every carried stack its oldest item of a layer in `_layers`; the item
/// flies to the zone for `FlightDuration` and is destroyed on landing.
class TrashZone : public StackInteractableZone {
public:
    static constexpr const char* TypeName = "TrashZone";
    static constexpr float FlightDuration = 1.0f;

    void Reflect(Engine::Reflector& r) override;

protected:
    bool CanInteract(StackPresenter& enteredStack) override;
    /// InvalidOperationError "Can't remove object from stack" when no item is of the mask's layers.
    void InteractAction(StackPresenter& enteredStack) override;

private:
    int IndexOfTrash(const StackPresenter& enteredStack) const;

    StackableLayerMask _layers;
};

}  // namespace Brenvik::IdleGame
