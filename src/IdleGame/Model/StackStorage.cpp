/*
 * Adds and removes items in a bounded list, telling listeners after each change. Every check comes
 * before the list is touched, so a call that throws leaves both list and listeners alone.
 */
#include "IdleGame/Model/StackStorage.h"

#include <algorithm>

#include "Engine/Core/Errors.h"

namespace Brenvik::IdleGame::Model {

StackStorage::StackStorage(int capacity, StackableLayerMask stackableTypes)
    : _capacity(capacity), _stackableTypes(stackableTypes) {
    // A negative capacity accepts nothing; it must not turn into a huge reservation.
    _data.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

bool StackStorage::CanAdd(int layer) const {
    // With 4 items held and the capacity lowered to 3, 4 < 3 fails and nothing fits until two have
    // left.
    return Count() < _capacity && _stackableTypes.ContainsLayer(layer);
}

void StackStorage::Add(StackableObject* stackable) {
    // The null test must come first, because the layer is read through the pointer.
    if (stackable == nullptr || !CanAdd(stackable->Layer()))
        throw Engine::InvalidOperationError("stackable can't be added");
    _data.push_back(stackable);
    Added.Invoke(stackable);
}

void StackStorage::Remove(StackableObject* stackable) {
    const auto it = std::find(_data.begin(), _data.end(), stackable);
    if (it == _data.end()) throw Engine::InvalidOperationError("stackable not in stack");
    _data.erase(it);
    Removed.Invoke(stackable);
}

StackableObject* StackStorage::RemoveAt(int index) {
    // On an empty stack `Count()` is 0, so every index is refused.
    if (index < 0 || index >= Count()) throw Engine::ArgumentOutOfRangeError("index");
    // Kept before erasing, since the slot then belongs to the next item.
    StackableObject* item = _data[static_cast<std::size_t>(index)];
    _data.erase(_data.begin() + index);
    Removed.Invoke(item);
    return item;
}

bool StackStorage::Contains(const StackableObject* stackable) const {
    return std::find(_data.begin(), _data.end(), stackable) != _data.end();
}

bool StackStorage::Contains(int layer) const {
    return std::any_of(_data.begin(), _data.end(),
                       [layer](const StackableObject* item) { return item->Layer() == layer; });
}

}  // namespace Brenvik::IdleGame::Model
