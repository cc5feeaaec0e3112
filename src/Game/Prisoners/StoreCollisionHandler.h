#pragma once
// The buyer volume of a shop: it reports the buyers standing in it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/Buyer.h"

namespace Engine {
class Volume;
}

/// Each physics step while a body carrying a `Buyer` stays in this object's volume (made a trigger
/// volume when the component is created) raises `Triggered(buyer)`; `Left(buyer)` when it walks out.
/// Both are physics reports: a listener that changes the game notes the request and acts on it later.
class StoreCollisionHandler : public Engine::Component {
public:
    static constexpr const char* TypeName = "StoreCollisionHandler";

    Engine::Event<Buyer*> Triggered;
    Engine::Event<Buyer*> Left;

    void Awake() override;
    void OnVolumeStay(Engine::Volume& other) override;
    void OnVolumeExit(Engine::Volume& other) override;
};
