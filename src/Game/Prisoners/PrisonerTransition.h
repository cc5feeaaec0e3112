#pragma once
// A way out of a second-map prisoner's state: when `NeedTransit` is set, the machine moves to
// `TargetState` at its next frame.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class PrisonerMap2;
class PrisonerState;

class PrisonerTransition : public Engine::Component {
public:
    static constexpr const char* TypeName = "PrisonerTransition";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override { _needTransit = false; }

    void Init(PrisonerMap2* prisoner);
    void DisableTransit() { _needTransit = false; }
    PrisonerState* TargetState() const { return _targetState.Get(); }
    bool NeedTransit() const { return _needTransit; }

protected:
    PrisonerMap2* Prisoner() const { return _prisoner.Get(); }
    void SetNeedTransit(bool value) { _needTransit = value; }

private:
    Engine::Ref<PrisonerState> _targetState;
    Engine::Ref<PrisonerMap2> _prisoner;
    bool _needTransit = false;
};
