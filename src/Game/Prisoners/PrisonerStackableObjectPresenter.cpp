/*
 * Builds the stack item from the object's own node and layer.
 */
#include "Game/Prisoners/PrisonerStackableObjectPresenter.h"

void PrisonerStackableObjectPresenter::Awake() {
    _stackable = std::make_unique<Brenvik::IdleGame::Model::StackableObject>(&Node(), _layer);
}
