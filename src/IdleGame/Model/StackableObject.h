#pragma once
// One item that can be stacked: its scene node and its layer number.
namespace Engine {
class SceneNode;
}

namespace Brenvik::IdleGame::Model {

/// An item that moves between stacks: the scene node that shows it and its kind (layer 0..31).
///
/// Two items are the same item only when they are the same object, so an item is neither copied
/// nor moved; stacks, presenters and events pass it as `StackableObject*`. The scene component that
/// represents the item (the stackable presenter, the prisoner's presenter) makes it once, owns it
/// and outlives every stack it sits on; a stack holds it but never owns it.
class StackableObject {
public:
    StackableObject(Engine::SceneNode* view, int layer) : _view(view), _layer(layer) {}
    StackableObject(const StackableObject&) = delete;
    StackableObject& operator=(const StackableObject&) = delete;

    /// The node that is parented and animated when the item changes stacks.
    Engine::SceneNode* View() const { return _view; }
    int Layer() const { return _layer; }

private:
    Engine::SceneNode* const _view;
    const int _layer;
};

}  // namespace Brenvik::IdleGame::Model
