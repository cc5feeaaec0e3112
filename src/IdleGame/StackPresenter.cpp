#include "IdleGame/StackPresenter.h"

#include <algorithm>

#include "Engine/Core/Errors.h"

namespace Brenvik::IdleGame {

void StackPresenter::Reflect(Engine::Reflector& r) {
    r.Field("_view", _view);
    r.Field("_capacity", _capacity, Engine::Range::Count(10000));
    r.Field("_stackableTypes", _stackableTypes);
}

void StackPresenter::Awake() {
    // Settings are in by now; a negative capacity from the scene means none.
    _capacity = std::max(_capacity, 0);
    Stack();
}

Model::StackStorage& StackPresenter::Stack() const {
    // Made when the component is created; a presenter on an object that has never been active
    // makes it on first use instead of failing.
    if (!_stack) _stack = std::make_unique<Model::StackStorage>(_capacity, _stackableTypes);
    return *_stack;
}

bool StackPresenter::CanAddToStack(int layer) {
    if (Stack().Capacity() != _capacity) Stack().ChangeCapacity(_capacity);
    return Stack().CanAdd(layer);
}

void StackPresenter::RequireRoom(const Model::StackableObject* stackable) {
    if (stackable == nullptr || !CanAddToStack(stackable->Layer()))
        throw Engine::InvalidOperationError("Operation is not valid due to the current state of the object.");
}

void StackPresenter::AddToStack(Model::StackableObject* stackable) {
    RequireRoom(stackable);
    Stack().Add(stackable);
    if (StackView* view = _view.Get()) {
        // The move may end after this presenter is gone; the callback then has no one to tell.
        view->Add(stackable, [self = Engine::Ref<StackPresenter>(this), stackable] {
            if (self) self->Added.Invoke(stackable);
        });
    } else {
        // Without a view there is no placement move to wait for.
        Added.Invoke(stackable);
    }
    AddedForTutorial.Invoke(stackable);
}

void StackPresenter::AddToStackWithoutView(Model::StackableObject* stackable) {
    RequireRoom(stackable);
    Stack().Add(stackable);
    Added.Invoke(stackable);
}

Model::StackableObject* StackPresenter::RemoveAt(int index) {
    Model::StackableObject* item = Stack().RemoveAt(index);
    RemoveFromView(item);
    Removed.Invoke(item);
    return item;
}

void StackPresenter::RemoveFromStack(Model::StackableObject* stackable) {
    Stack().Remove(stackable);
    RemoveFromView(stackable);
    Removed.Invoke(stackable);
}

void StackPresenter::RemoveFromView(Model::StackableObject* stackable) {
    if (StackView* view = _view.Get()) view->Remove(stackable);
}

void StackPresenter::ChangeCapacity(int capacity) {
    _capacity = capacity;
    Stack().ChangeCapacity(capacity);
}

}  // namespace Brenvik::IdleGame
