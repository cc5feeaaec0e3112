#pragma once
// One state of a stacking assistant's cycle, with the transitions that leave it in priority order.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class AssistantTransition;
class StackingAssistent;

/// A state runs exactly while its component is enabled (scenes place every state disabled), and
/// exactly its transitions watch meanwhile, each entered with fresh flags.
class AssistantState : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;

    /// Starts the state for `assistant`: the state first, then each transition in list order. Does
    /// nothing while the state runs.
    void Enter(StackingAssistent& assistant);
    /// Stops the transitions in list order, then the state. Does nothing while it is stopped.
    void Exit();
    /// The target of the first transition whose flag is raised (its alternative target when only
    /// the second flag is): none when no flag is raised, and none when that target is unset.
    AssistantState* GetNextState() const;
    bool IsRunning() const { return Enabled(); }

protected:
    StackingAssistent* Assistant() const { return _assistant.Get(); }

private:
    std::vector<Engine::Ref<AssistantTransition>> _transitions;
    Engine::Ref<StackingAssistent> _assistant;
};
