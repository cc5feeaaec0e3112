#include "IdleGame/StackInteractableZone.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "IdleGame/IPlayerMovement.h"

namespace Brenvik::IdleGame {

void StackInteractableZone::Reflect(Engine::Reflector& r) {
    r.Field("_trigger", _trigger);
    r.Field("_interactionTime", _interactionTime, Engine::Range::Duration());
}

void StackInteractableZone::Awake() {
    _interactionTime = std::max(_interactionTime, MinInteractionTime);
}

void StackInteractableZone::OnEnable() {
    if (auto* trigger = _trigger.Get()) {
        _entered = trigger->Enter.Subscribe([this](StackPresenter* stack) { OnEnter(stack); });
        _stayed = trigger->Stay.Subscribe([this](StackPresenter* stack) { OnStay(stack); });
        _exited = trigger->Exit.Subscribe([this](StackPresenter* stack) { OnExit(stack); });
    }
    _timeOver = _timer.Completed.Subscribe([this] { OnTimeOver(); });
}

void StackInteractableZone::OnDisable() {
    // Only the subscriptions go: the visitor, the timer and a waiting task stay as they are.
    _entered.Reset();
    _stayed.Reset();
    _exited.Reset();
    _timeOver.Reset();
}

void StackInteractableZone::Update() {
    _timer.Tick(GetTime().DeltaTime());
}

void StackInteractableZone::OnDestroy() {
    // The task outlives a component destroyed on its own (it belongs to the object).
    _waitTask.Stop();
}

void StackInteractableZone::OnEnter(StackPresenter* enteredStack) {
    if (enteredStack == nullptr) return;
    ForgetVanishedVisitor();
    if (_enteredStackList) {
        if (enteredStack->GetComponent<IPlayerMovement>() == nullptr) return;
        EndVisit();
    }
    StartVisit(*enteredStack);
}

void StackInteractableZone::OnStay(StackPresenter* enteredStack) {
    ForgetVanishedVisitor();
    if (!_enteredStackList) OnEnter(enteredStack);
}

void StackInteractableZone::ForgetVanishedVisitor() {
    // A body destroyed inside leaves without an exit report; without this the zone would wait for
    // it forever and ignore every assistant after it.
    if (_enteredStackList && !AnyAlive()) EndVisit();
}

bool StackInteractableZone::AnyAlive() const {
    return std::any_of(_enteredStackList->begin(), _enteredStackList->end(),
                       [](const Engine::Ref<StackPresenter>& p) { return static_cast<bool>(p); });
}

void StackInteractableZone::OnExit(StackPresenter* otherStack) {
    if (_enteredStackList && IsVisitor(otherStack)) EndVisit();
}

void StackInteractableZone::DropPresenters(StackPresenter* /*otherStack*/) {
    _enteredStackList.reset();
    ++_visit;
}

void StackInteractableZone::StartVisit(StackPresenter& enteredStack) {
    std::vector<Engine::Ref<StackPresenter>> presenters;
    for (StackPresenter* presenter : enteredStack.GetComponents<StackPresenter>())
        presenters.emplace_back(presenter);
    _enteredStackList = std::move(presenters);
    ++_visit;
    // Only the reported presenter is asked now; the body's others are asked from the next period.
    if (CanInteract(enteredStack))
        _timer.Start(InteracionTime());
    else
        StartWaiting();
}

void StackInteractableZone::EndVisit() {
    _waitTask.Stop();
    _timer.Stop();
    DropPresenters(nullptr);
}

bool StackInteractableZone::IsVisitor(const StackPresenter* stack) const {
    return std::any_of(_enteredStackList->begin(), _enteredStackList->end(),
                       [stack](const Engine::Ref<StackPresenter>& p) { return p.Get() == stack; });
}

void StackInteractableZone::OnTimeOver() {
    if (!_enteredStackList) return;
    // A copy: an exchange may end the visit (a handler of the stack's events can walk the body out).
    const std::vector<Engine::Ref<StackPresenter>> presenters = *_enteredStackList;
    for (const Engine::Ref<StackPresenter>& presenter : presenters) {
        if (presenter && CanInteract(*presenter)) InteractAction(*presenter);
    }
    StartWaiting();
}

bool StackInteractableZone::AnyCanInteract() {
    return std::any_of(_enteredStackList->begin(), _enteredStackList->end(),
                       [this](const Engine::Ref<StackPresenter>& p) { return p && CanInteract(*p); });
}

void StackInteractableZone::StartWaiting() {
    _waitTask = StartTask(WaitUntilCanInteract(_visit));
}

Engine::Task StackInteractableZone::WaitUntilCanInteract(std::uint64_t visit) {
    const auto served = [this, visit] { return _enteredStackList && _visit == visit; };
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Until([this, served] { return !served() || AnyCanInteract(); });
    if (served()) _timer.Start(InteracionTime());
}

int StackInteractableZone::IndexOfFirst(const StackPresenter& stack,
                                        const std::function<bool(int)>& accepts) {
    const auto& items = stack.Data();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (accepts(items[i]->Layer())) return static_cast<int>(i);
    return -1;
}

}  // namespace Brenvik::IdleGame
