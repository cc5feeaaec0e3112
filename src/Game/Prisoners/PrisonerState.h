#pragma once
// A state of the second-map prisoner's state machine; its transitions are enabled exactly while it
// is the current state.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class PrisonerMap2;
class PrisonerTransition;

/// States and transitions start disabled in the scene; the machine enables the current one.
class PrisonerState : public Engine::Component {
public:
    static constexpr const char* TypeName = "PrisonerState";

    void Reflect(Engine::Reflector& r) override;

    /// Makes this the live state for `prisoner`: nothing if it already is (enabled).
    void Enter(PrisonerMap2* prisoner);
    /// Disables its transitions, then itself; nothing if it is not enabled.
    void Exit();
    /// The target of the first transition, in list order, that asks to move; none if no one does.
    PrisonerState* GetNextState() const;

protected:
    PrisonerMap2* Prisoner() const { return _prisoner.Get(); }

private:
    std::vector<Engine::Ref<PrisonerTransition>> _transitions;
    Engine::Ref<PrisonerMap2> _prisoner;
};
