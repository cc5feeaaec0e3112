#pragma once
// Leaves the AcceptGoodsState once the carried stack is full.
#include "Engine/Core/Event.h"
#include "Game/Assistants/AssistantTransition.h"

class AcceptGoodsState;

/// Listens to its state's `CapacityFulled` while it watches.
class AcceptGoodsTransition : public AssistantTransition {
public:
    static constexpr const char* TypeName = "AcceptGoodsTransition";

    void Reflect(Engine::Reflector& r) override;
    void OnDisable() override;

protected:
    void OnWatching() override;

private:
    Engine::Ref<AcceptGoodsState> _state;
    Engine::Subscription _subscription;
};
