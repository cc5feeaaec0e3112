#pragma once
// Leaves the PutGoodsState once the carried stack is empty.
#include "Engine/Core/Event.h"
#include "Game/Assistants/AssistantTransition.h"

class PutGoodsState;

/// Listens to its state's `CapacityEmpty` while it watches.
class PutGoodsTransition : public AssistantTransition {
public:
    static constexpr const char* TypeName = "PutGoodsTransition";

    void Reflect(Engine::Reflector& r) override;
    void OnDisable() override;

protected:
    void OnWatching() override;

private:
    Engine::Ref<PutGoodsState> _state;
    Engine::Subscription _subscription;
};
