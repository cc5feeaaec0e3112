#include "IdleGame/StackView.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Core/SceneNode.h"
#include "Engine/Tween/Tweens.h"

namespace Brenvik::IdleGame {

namespace {

// Scales closer than this count as equal, so an item already at its size is not touched.
constexpr float ScaleTolerance = 1e-10f;

void Erase(std::vector<Model::StackableObject*>& list, const Model::StackableObject* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

}  // namespace

void StackView::Reflect(Engine::Reflector& r) {
    r.Field("_container", _container);
    r.Field("_animationDuration", _animationDuration, Engine::Range::Duration(60));
    r.Field("_scalePunch", _scalePunch, Engine::Range::Size(100));
    r.Field("_jumpPower", _jumpPower, Engine::Range::Size(1000));
    r.Field("_scaleForPlayerObjects", _scaleForPlayerObjects, Engine::Range::Size(1000));
    r.Field("_scaleForObjects", _scaleForObjects, Engine::Range::Size(1000));
}

Engine::SceneNode& StackView::Container() const {
    Engine::SceneNode* container = _container.Get();
    return container ? *container : Node();
}

void StackView::Add(Model::StackableObject* stackable, std::function<void()> onComplete) {
    Engine::SceneNode& node = *stackable->View();
    Engine::SceneNode& container = Container();
    const glm::vec3 previousScale = node.LocalScale();
    const glm::vec3 slot = CalculateAddEndPosition(container, node);
    const glm::vec3 endRotation = CalculateEndRotation(container, node);
    Engine::Tweens::FinishAll(node);
    node.SetParent(&container, true);

    if (IsPlayerStyle()) {
        node.SetLocalScale(_scaleForPlayerObjects);
    } else {
        StartArrival(node, slot, std::move(onComplete));
    }
    // The hand-over waits for the rotation; the view may be gone by then.
    Engine::Tweens::LocalRotate(node, endRotation, _animationDuration)
        .OnComplete([self = Engine::Ref<StackView>(this), stackable] {
            if (self) self->AddToDelayedList(stackable);
        });
    if (_scalePunch.Enabled())
        Engine::Tweens::PunchScale(node, previousScale * _scalePunch.Value(), _animationDuration, 10, 1.0f);

    _stackables.push_back(stackable);
    if (_stackables.size() == 1) Fill.Invoke();
}

void StackView::StartArrival(Engine::SceneNode& node, glm::vec3 slot, std::function<void()> onComplete) {
    const glm::vec3 difference = node.LocalScale() - _scaleForObjects;
    if (glm::dot(difference, difference) >= ScaleTolerance) node.SetLocalScale(_scaleForObjects);
    Engine::Tweens::LocalMove(node, slot, _animationDuration).OnComplete(std::move(onComplete));
    if (_jumpPower.Enabled())
        Engine::Tweens::LocalJump(node, slot, _jumpPower.Value(), 1, _animationDuration);
}

void StackView::Remove(Model::StackableObject* stackable) {
    Engine::SceneNode& node = *stackable->View();
    Engine::Tweens::FinishAll(node);
    node.SetParent(nullptr, true);
    Erase(_stackablesDelayed, stackable);
    const std::size_t before = _stackables.size();
    Erase(_stackables, stackable);
    // Finishing tweens runs callbacks that may change the list; the layout walks a copy.
    const std::vector<Model::StackableObject*> remaining = _stackables;
    Sort(remaining, _animationDuration);
    // Only a last item leaving empties the view: letting go of an item it never held (one added
    // without the view) on an empty view raises nothing, as nothing about the hands has changed.
    if (before > 0 && _stackables.empty()) Empty.Invoke();
}

std::vector<Model::StackableObject*> StackView::ByLocalX(const std::vector<Model::StackableObject*>& items) {
    std::vector<Model::StackableObject*> ordered = items;
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->View()->LocalPosition().x < b->View()->LocalPosition().x;
    });
    return ordered;
}

void StackView::MoveToSlot(Model::StackableObject* item, glm::vec3 slot, float duration) {
    Engine::SceneNode& node = *item->View();
    Engine::Tweens::FinishAll(node);
    Engine::Tweens::LocalMove(node, slot, duration);
}

}  // namespace Brenvik::IdleGame
