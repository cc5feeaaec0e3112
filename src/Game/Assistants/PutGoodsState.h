#pragma once
// Keeps a stacking assistant at its consumer until its stack is empty.
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Assistants/AssistantState.h"

/// A stack already empty on entry raises `CapacityEmpty` at the first check.
class PutGoodsState : public AssistantState {
public:
    static constexpr const char* TypeName = "PutGoodsState";

    /// The carried stack is empty.
    Engine::Event<> CapacityEmpty;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task WaitForEmptyLoad();
    Engine::TaskHandle _wait;
};
