#pragma once
// The bounded, layer-filtered stack of items that every carrier and facility holds.
#include <vector>

#include "Engine/Core/Event.h"
#include "IdleGame/Model/StackableLayerMask.h"
#include "IdleGame/Model/StackableObject.h"

namespace Brenvik::IdleGame::Model {

/// Items in the order they were added (index 0 the oldest, the last the newest), at most `Capacity()`
/// of them and only of layers the mask accepts. The storage holds the items but does not own them
/// (see StackableObject), and it does not check for duplicates. Game code goes through a stack
/// presenter; failed calls change nothing and raise nothing.
class StackStorage {
public:
    StackStorage(int capacity, StackableLayerMask stackableTypes);
    StackStorage(const StackStorage&) = delete;
    StackStorage& operator=(const StackStorage&) = delete;

    /// Raised after the item was appended.
    Engine::Event<StackableObject*> Added;
    /// Raised after the item was taken out.
    Engine::Event<StackableObject*> Removed;

    int Count() const { return static_cast<int>(_data.size()); }
    int Capacity() const { return _capacity; }
    /// The list itself, not a copy: a reference taken once shows every later change.
    const std::vector<StackableObject*>& Data() const { return _data; }

    /// Room left and the layer in the mask. Taking items out never looks at the mask.
    bool CanAdd(int layer) const;
    /// Appends at the top; InvalidOperationError "stackable can't be added" when `CanAdd` is false
    /// (or the item is null).
    void Add(StackableObject* stackable);
    /// Takes out the first occurrence; InvalidOperationError "stackable not in stack" when not held.
    void Remove(StackableObject* stackable);
    /// Takes out the item at `index`, closing the gap; ArgumentOutOfRangeError ("index") outside
    /// 0..Count()-1.
    StackableObject* RemoveAt(int index);
    /// Whether that very object is held.
    bool Contains(const StackableObject* stackable) const;
    /// Whether a held item has exactly this layer (no mask rule: 34 does not match 2).
    bool Contains(int layer) const;
    /// Sets the capacity without a check or notification; items beyond it stay, and `CanAdd` is false
    /// until enough of them have left.
    void ChangeCapacity(int capacity) { _capacity = capacity; }

private:
    std::vector<StackableObject*> _data;
    int _capacity;
    const StackableLayerMask _stackableTypes;
};

}  // namespace Brenvik::IdleGame::Model
