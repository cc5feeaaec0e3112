/*
 * Adapts the stack view to a carrier: the end position is zero for any item, arrived items are
 * detached and queued in `_stackablesDelayed`, and a sort finishes their running tweens instead of
 * arranging them.
 */
#include "IdleGame/PlayerStackView.h"

#include <algorithm>

#include "Engine/Core/SceneNode.h"
#include "Engine/Tween/Tweens.h"

namespace Brenvik::IdleGame {

void PlayerStackView::Reflect(Engine::Reflector& r) {
    StackView::Reflect(r);
    r.Field("_space", _space, Engine::Range::Coordinate(1000));
}

void PlayerStackView::Awake() {
    // A negative spacing from a scene file becomes 0.
    _space = std::max(_space, 0.0f);
}

void PlayerStackView::AddToDelayedList(Model::StackableObject* stackable) {
    stackable->View()->SetParent(nullptr, true);
    _stackablesDelayed.push_back(stackable);
}

glm::vec3 PlayerStackView::CalculateAddEndPosition(const Engine::SceneNode&, const Engine::SceneNode&) const {
    return glm::vec3(0.0f);
}

void PlayerStackView::Sort(const std::vector<Model::StackableObject*>& items, float) {
    for (auto* item : ByLocalX(items)) Engine::Tweens::FinishAll(*item->View());
}

}  // namespace Brenvik::IdleGame
