#include "IdleGame/HorizontalStackView.h"

#include <algorithm>

#include "Engine/Core/SceneNode.h"
#include "Engine/Tween/Tweens.h"

namespace Brenvik::IdleGame {

void HorizontalStackView::Reflect(Engine::Reflector& r) {
    StackView::Reflect(r);
    r.Field("_space", _space, Engine::Range::Coordinate(1000));
}

void HorizontalStackView::Awake() {
    // Settings are in by now; a gap is never negative.
    _space = std::max(_space, 0.0f);
}

glm::vec3 HorizontalStackView::Slot(int index, const Engine::SceneNode& item) const {
    return {static_cast<float>(index) * (item.LossyScale().x + _space), 0.0f, 0.0f};
}

glm::vec3 HorizontalStackView::CalculateAddEndPosition(const Engine::SceneNode& container,
                                                       const Engine::SceneNode& item) const {
    return Slot(static_cast<int>(container.ChildCount()), item);
}

void HorizontalStackView::Sort(const std::vector<Model::StackableObject*>& items, float animationDuration) {
    // A slot is as wide as its item: measured mid-punch, the row would keep the punched width.
    for (Model::StackableObject* item : items) Engine::Tweens::FinishAll(*item->View());
    const std::vector<Model::StackableObject*> ordered = ByLocalX(items);
    for (std::size_t k = 0; k < ordered.size(); ++k)
        MoveToSlot(ordered[k], Slot(static_cast<int>(k), *ordered[k]->View()), animationDuration);
}

}  // namespace Brenvik::IdleGame
