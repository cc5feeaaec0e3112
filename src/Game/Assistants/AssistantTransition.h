#pragma once
// A way out of one state of a stacking assistant's cycle: it raises a flag when its condition holds,
// and the state machine then moves to the state it names.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class AssistantState;
class StackingAssistent;

/// A transition watches exactly while its component is enabled (scenes place every transition
/// disabled); switching it on clears both flags.
class AssistantTransition : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;

    void Init(StackingAssistent& assistant);

    bool NeedTransit() const { return _needTransit; }
    bool NeedAlternativeTransit() const { return _needAlternativeTransit; }
    AssistantState* TargetState() const { return _targetState.Get(); }
    AssistantState* TargetAlternativeState() const { return _targetAlternativeState.Get(); }

protected:
    StackingAssistent* Assistant() const { return _assistant.Get(); }
    void SetNeedTransit(bool value) { _needTransit = value; }
    void SetNeedAlternativeTransit(bool value) { _needAlternativeTransit = value; }
    /// What a kind does when it starts watching, after the flags are cleared.
    virtual void OnWatching() {}

private:
    Engine::Ref<AssistantState> _targetState;
    Engine::Ref<AssistantState> _targetAlternativeState;
    Engine::Ref<StackingAssistent> _assistant;
    bool _needTransit = false;
    bool _needAlternativeTransit = false;
};
