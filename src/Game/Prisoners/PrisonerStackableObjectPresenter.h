#pragma once
// Makes a second-map prisoner an item that a carrier can hold on its stack.
#include <memory>

#include "Engine/Core/Component.h"
#include "Game/Prisoners/PrisonerType.h"
#include "IdleGame/Model/StackableObject.h"
#include "IdleGame/StackableLayerAttribute.h"

/// The item's view is the prisoner's own node and its layer `_layer`; made when the component is created.
class PrisonerStackableObjectPresenter : public Engine::Component {
public:
    static constexpr const char* TypeName = "PrisonerStackableObjectPresenter";
    static constexpr Brenvik::IdleGame::StackableLayerAttribute LayerSetting{"_layer"};

    void Reflect(Engine::Reflector& r) override {
        r.Field("_layer", _layer, Engine::Range::Layer());
        r.Field("_prisonerType", _prisonerType);
    }
    void Awake() override;

    Brenvik::IdleGame::Model::StackableObject* Stackable() const { return _stackable.get(); }
    int Layer() const { return _layer; }

private:
    int _layer = 0;
    PrisonerType _prisonerType = PrisonerType::Default;
    std::unique_ptr<Brenvik::IdleGame::Model::StackableObject> _stackable;
};
