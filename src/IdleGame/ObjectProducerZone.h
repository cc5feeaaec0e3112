#pragma once
// The zone that hands out new items.
#include "Engine/Core/Ref.h"
#include "IdleGame/StackInteractableZone.h"
#include "IdleGame/StackableObjectPresenter.h"

namespace Brenvik::IdleGame {

/// Each period gives every carried stack with room a new copy of `_template`, made at the zone.
class ObjectProducerZone : public StackInteractableZone {
public:
    static constexpr const char* TypeName = "ObjectProducerZone";

    void Reflect(Engine::Reflector& r) override;

protected:
    /// Room for the template's layer (never without a template).
    bool CanInteract(StackPresenter& enteredStack) override;
    void InteractAction(StackPresenter& enteredStack) override;

private:
    Engine::Ref<StackableObjectPresenter> _template;
};

}  // namespace Brenvik::IdleGame
