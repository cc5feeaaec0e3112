#pragma once
// The component that makes a visible object an item that can be put on a stack.
#include <memory>

#include "Engine/Core/Component.h"
#include "IdleGame/Model/StackableObject.h"
#include "IdleGame/StackableLayerAttribute.h"

namespace Brenvik::IdleGame {

/// Owns the item of its object: a StackableObject whose view is this object's node and whose layer
/// is `_layer`. Zones and creators copy a template carrying one and put the copy's `Stackable()` on
/// a stack; the item lives as long as this component.
class StackableObjectPresenter : public Engine::Component {
public:
    static constexpr const char* TypeName = "StackableObjectPresenter";
    static constexpr StackableLayerAttribute LayerSetting{"_layer"};

    void Reflect(Engine::Reflector& r) override { r.Field("_layer", _layer, Engine::Range::Layer()); }
    void Awake() override { Stackable(); }

    /// The item, made on first need (normally when the component is created) from the node and layer.
    Model::StackableObject* Stackable();
    int Layer() const { return _layer; }

private:
    int _layer = 0;
    std::unique_ptr<Model::StackableObject> _stackable;
};

}  // namespace Brenvik::IdleGame
