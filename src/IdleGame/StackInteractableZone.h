#pragma once
// The base of the zones where a carrier trades items with the zone while it stands in them.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "IdleGame/Model/Timer.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/TriggerOf.h"

namespace Brenvik::IdleGame {

/// Serves one visitor at a time, a body whose every stack presenter takes part: one exchange per
/// presenter every interaction period, as long as one is possible; while none is, the zone waits
/// without a timer. The player takes the zone over from an assistant. Kinds say whether an exchange
/// with a stack is possible now (`CanInteract`) and make it (`InteractAction`).
class StackInteractableZone : public Engine::Component {
public:
    /// The shortest interaction period; shorter settings are raised to it.
    static constexpr float MinInteractionTime = 0.01f;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    /// Counts down one interaction period; views listen to it.
    Model::ITimer& Timer() { return _timer; }
    /// The interaction period in seconds.
    virtual float InteracionTime() const { return _interactionTime; }

    /// The handler of the trigger's `Exit`: the visitor leaving stops the timer, nothing exchanged.
    void OnExit(StackPresenter* otherStack);

protected:
    /// One exchange with `enteredStack`; asked only after `CanInteract` said yes.
    virtual void InteractAction(StackPresenter& enteredStack) = 0;
    /// Whether an exchange with `enteredStack` is possible now.
    virtual bool CanInteract(StackPresenter& enteredStack) = 0;

    /// Forgets the visitor at once, leaving the timer and a waiting task alone (the waiting task
    /// then ends without starting the timer). The argument is not used.
    void DropPresenters(StackPresenter* otherStack);

    /// The index of the oldest item of `stack` whose layer passes `accepts`, or -1.
    static int IndexOfFirst(const StackPresenter& stack, const std::function<bool(int layer)>& accepts);

private:
    void OnEnter(StackPresenter* enteredStack);
    void OnStay(StackPresenter* enteredStack);
    void OnTimeOver();
    void StartVisit(StackPresenter& enteredStack);
    void EndVisit();
    bool IsVisitor(const StackPresenter* stack) const;
    void ForgetVanishedVisitor();
    bool AnyAlive() const;
    bool AnyCanInteract();
    void StartWaiting();
    Engine::Task WaitUntilCanInteract(std::uint64_t visit);

    Engine::Ref<TriggerOf<StackPresenter>> _trigger;
    float _interactionTime = 0.2f;
    Model::Timer _timer;
    /// The visitor's presenters in the order its object lists them; none while nobody is served.
    std::optional<std::vector<Engine::Ref<StackPresenter>>> _enteredStackList;
    /// Counts visits, so a waiting task knows whether its visitor is still the one served.
    std::uint64_t _visit = 0;
    Engine::TaskHandle _waitTask;
    Engine::Subscription _entered, _stayed, _exited, _timeOver;
};

}  // namespace Brenvik::IdleGame
