#pragma once
// The component through which the game adds items to a stack and takes them out.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/Model/StackStorage.h"
#include "IdleGame/StackView.h"

namespace Brenvik::IdleGame {

/// Owns a StackStorage and keeps its view in step, always model first, then view, then event. The
/// player, every assistant and every facility that holds items has one; failures are the storage's
/// (callers ask `CanAddToStack` first and remove only what they know is held).
class StackPresenter : public Engine::Component {
public:
    static constexpr const char* TypeName = "StackPresenter";

    /// An item arrived in its place: at the end of the view's placement move (or when that move is
    /// finished early), at once for `AddToStackWithoutView`, never for a player-style view.
    Engine::Event<Model::StackableObject*> Added;
    /// An item was taken out.
    Engine::Event<Model::StackableObject*> Removed;
    /// An item was added with the view; raised at once, for every view kind.
    Engine::Event<Model::StackableObject*> AddedForTutorial;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;

    int Count() const { return Stack().Count(); }
    int Capacity() const { return _capacity; }
    /// The live item list, oldest first.
    const std::vector<Model::StackableObject*>& Data() const { return Stack().Data(); }
    StackView* View() const { return _view.Get(); }
    /// The accepted layers; fixed once the storage is made.
    StackableLayerMask StackableTypes() const { return _stackableTypes; }

    /// Room for an item of `layer`. The storage first takes over `_capacity` if it differs.
    bool CanAddToStack(int layer);
    /// Adds the item and hands it to the view, whose placement move raises `Added` at its end; then
    /// raises `AddedForTutorial`. InvalidOperationError when `CanAddToStack` is false.
    void AddToStack(Model::StackableObject* stackable);
    /// Adds to the model only and raises `Added` at once: the item's node is neither moved nor
    /// re-parented, and `AddedForTutorial` is not raised.
    void AddToStackWithoutView(Model::StackableObject* stackable);
    /// Takes out the item at `index` (0 = oldest), lets the view close the gap, raises `Removed`.
    Model::StackableObject* RemoveAt(int index);
    /// Takes out this item, lets the view close the gap, raises `Removed`.
    void RemoveFromStack(Model::StackableObject* stackable);
    bool CanRemoveFromStack(const Model::StackableObject* stackable) const {
        return Stack().Contains(stackable);
    }
    /// Some held item has exactly this layer.
    bool CanRemoveFromStack(int layer) const { return Stack().Contains(layer); }
    /// Sets the capacity of presenter and storage; items beyond it stay.
    void ChangeCapacity(int capacity);

private:
    Model::StackStorage& Stack() const;
    void RequireRoom(const Model::StackableObject* stackable);
    void RemoveFromView(Model::StackableObject* stackable);

    Engine::Ref<StackView> _view;
    int _capacity = 0;
    StackableLayerMask _stackableTypes;
    mutable std::unique_ptr<Model::StackStorage> _stack;
};

}  // namespace Brenvik::IdleGame
