/*
 * Clones the template at the zone's position with no rotation and puts the clone straight on the
 * entered stack. CanInteract must have answered true first, because InteractAction checks neither
 * the template nor the room itself.
 */
#include "IdleGame/ObjectProducerZone.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"

namespace Brenvik::IdleGame {

void ObjectProducerZone::Reflect(Engine::Reflector& r) {
    StackInteractableZone::Reflect(r);
    r.Field("_template", _template);
}

bool ObjectProducerZone::CanInteract(StackPresenter& enteredStack) {
    return _template && enteredStack.CanAddToStack(_template->Layer());
}

void ObjectProducerZone::InteractAction(StackPresenter& enteredStack) {
    Engine::SceneObject& copy =
        GetScene().Instantiate(_template->Object(), Node().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    enteredStack.AddToStack(copy.GetComponent<StackableObjectPresenter>()->Stackable());
}

}  // namespace Brenvik::IdleGame
