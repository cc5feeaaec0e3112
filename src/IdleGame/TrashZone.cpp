/*
 * Takes one matching item off an entered stack, flies it to the zone and destroys it there. The
 * test and the action run the same search over the layer mask, so they agree on which item counts
 * as trash.
 */
#include "IdleGame/TrashZone.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Tween/Tweens.h"

namespace Brenvik::IdleGame {

void TrashZone::Reflect(Engine::Reflector& r) {
    StackInteractableZone::Reflect(r);
    r.Field("_layers", _layers);
}

int TrashZone::IndexOfTrash(const StackPresenter& enteredStack) const {
    return IndexOfFirst(enteredStack, [this](int layer) { return _layers.ContainsLayer(layer); });
}

bool TrashZone::CanInteract(StackPresenter& enteredStack) {
    return IndexOfTrash(enteredStack) >= 0;
}

void TrashZone::InteractAction(StackPresenter& enteredStack) {
    const int index = IndexOfTrash(enteredStack);
    // Index 0 is a valid match, so only a negative result means that nothing on the stack is of
    // the mask's layers.
    if (index < 0) throw Engine::InvalidOperationError("Can't remove object from stack");
    // The item is fetched before the removal, as the index holds only for the stack as it was
    // searched.
    Model::StackableObject* item = enteredStack.Data()[static_cast<std::size_t>(index)];
    enteredStack.RemoveFromStack(item);
    Engine::SceneNode& node = *item->View();
    // The move is dropped, callback and all, if the item is destroyed on the way.
    Engine::Tweens::Move(node, Node().Position(), FlightDuration)
        .OnComplete([object = Engine::Ref<Engine::SceneObject>(&node.Object())] {
            if (object) object->OwnerScene().Destroy(*object);
        });
}

}  // namespace Brenvik::IdleGame
