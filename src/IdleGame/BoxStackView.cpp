/*
 * Maps an item's index to a grid position, both for an item being added and for laying out the
 * whole stack again.
 */
#include "IdleGame/BoxStackView.h"

#include <algorithm>

#include "Engine/Core/SceneNode.h"

namespace Brenvik::IdleGame {

void BoxStackView::Reflect(Engine::Reflector& r) {
    StackView::Reflect(r);
    r.Field("_size", _size);
    r.Field("_distanceBetweenObjects", _distanceBetweenObjects, Engine::Range::Coordinate(1000));
}

// On a 2 by 2 base, index 5 gives x = 5 % 2 = 1, z = (5 / 2) % 2 = 0 and y = 5 / 4 = 1, a cell of
// the second layer.
glm::vec3 BoxStackView::Slot(int index) const {
    // A grid without width or depth would divide by zero; it is laid out one cell wide instead.
    const int sx = std::max(_size.x, 1);
    const int sz = std::max(_size.z, 1);
    const int x = index % sx;
    const int z = (index / sx) % sz;
    const int y = index / (sx * sz);
    return glm::vec3(x, y, z) * _distanceBetweenObjects;
}

glm::vec3 BoxStackView::CalculateAddEndPosition(const Engine::SceneNode& container,
                                                const Engine::SceneNode&) const {
    // The child count serves as the next index, so an item already parented here would count
    // itself and land one slot too far.
    return Slot(static_cast<int>(container.ChildCount()));
}

// Slots follow the order of the list, so gaps left by removed items close up.
void BoxStackView::Sort(const std::vector<Model::StackableObject*>& items, float animationDuration) {
    for (std::size_t k = 0; k < items.size(); ++k)
        MoveToSlot(items[k], Slot(static_cast<int>(k)), animationDuration);
}

}  // namespace Brenvik::IdleGame
