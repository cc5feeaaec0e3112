#pragma once
// What a shop's buy zone unlocks: the shop with its factory.
#include "Engine/Core/Ref.h"
#include "IdleGame/UnlockableObject.h"

namespace Brenvik::IdleGame {

/// Switches on `_shopAndFactoryRoot`, the object that holds a shop and the producer that feeds it.
class UnlockableShopZone : public UnlockableObject {
public:
    static constexpr const char* TypeName = "UnlockableShopZone";

    void Reflect(Engine::Reflector& r) override { r.Field("_shopAndFactoryRoot", _shopAndFactoryRoot); }
    Engine::SceneObject* Unlock(Engine::SceneNode& parent, bool onLoad, const std::string& guid) override;

private:
    Engine::Ref<Engine::SceneObject> _shopAndFactoryRoot;
};

}  // namespace Brenvik::IdleGame
