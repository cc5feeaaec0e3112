#pragma once
// The zone on a second-map prisoner through which a carrier standing next to it takes it along.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/PrisonerStackableObjectPresenter.h"
#include "IdleGame/StackInteractableZone.h"

namespace Brenvik::IdleGame {

/// A carrier whose stack takes the prisoner's layer, standing in the zone for its interaction time,
/// gets the prisoner on its stack (the model only: the prisoner walks, it is not carried) and
/// `Taked(carrier)` is raised. The zone then never interacts again.
class PrisonerProducerZone : public StackInteractableZone {
public:
    static constexpr const char* TypeName = "PrisonerProducerZone";

    Engine::Event<StackPresenter*> Taked;

    void Awake() override;
    bool IsTaken() const { return _taken; }

protected:
    bool CanInteract(StackPresenter& enteredStack) override;
    void InteractAction(StackPresenter& enteredStack) override;

private:
    Engine::Ref<PrisonerStackableObjectPresenter> _myself;
    /// Set by the one hand-over: a carrier with several stacks is served by each in one period,
    /// and the prisoner must land on one stack only.
    bool _taken = false;
};

}  // namespace Brenvik::IdleGame
