#pragma once
// Keeps a stacking assistant at its producer until its stack is full.
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Assistants/AssistantState.h"

/// Checks every frame, so a capacity raised during the wait is honoured; a stack already full on
/// entry raises `CapacityFulled` at the first check.
class AcceptGoodsState : public AssistantState {
public:
    static constexpr const char* TypeName = "AcceptGoodsState";

    /// The carried stack is full.
    Engine::Event<> CapacityFulled;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task WaitForFullLoad();
    Engine::TaskHandle _wait;
};
