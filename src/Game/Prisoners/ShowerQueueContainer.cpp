/*
 * Runs a wash from three flags: a carrier is on the floor trigger, a prisoner is in the cubicle, a
 * wash is under way. The triggers set the first two, CheckOnce polls them and starts the timer,
 * and Update ticks it. Completion reaches OnTimeOver, which hands the head on if it can.
 */
#include "Game/Prisoners/ShowerQueueContainer.h"

#include "Engine/Core/Time.h"

void ShowerQueueContainer::Reflect(Engine::Reflector& r) {
    QueueHandler::Reflect(r);
    r.Field("_distributor", _distributor);
    r.Field("_showerTrigger", _showerTrigger);
    r.Field("_showerParticleSystem", _showerParticleSystem);
    r.Field("_timerView", _timerView);
    r.Field("_timeForWashing", _timeForWashing, Engine::Range{0.01, 3600});
    r.Field("_button", _button);
    r.Field("_triggerForPrisoners", _triggerForPrisoners);
}

void ShowerQueueContainer::OnEnable() {
    if (auto* view = _timerView.Get()) view->Init(_timer);
    if (auto* trigger = _showerTrigger.Get()) {
        _enter = trigger->Enter.Subscribe([this] { OnEnter(); });
        // This _exit is the class's own subscription and hides the base's private exit point of
        // the same name.
        _exit = trigger->Exit.Subscribe([this] { OnExit(); });
    }
    _timeOver = _timer.Completed.Subscribe([this] { OnTimeOver(); });
    if (auto* cubicle = _triggerForPrisoners.Get())
        _prisonerEnter = cubicle->Enter.Subscribe([this] { OnPrisonerEnter(); });
}

void ShowerQueueContainer::OnDisable() {
    _enter.Reset();
    _exit.Reset();
    _timeOver.Reset();
    _prisonerEnter.Reset();
}

void ShowerQueueContainer::Start() {
    StartTask(Check());
}

void ShowerQueueContainer::Update() {
    if (_onShowerTriggerStayed) _timer.Tick(GetTime().DeltaTime());
}

Engine::Task ShowerQueueContainer::Check() {
    while (true) {
        CheckOnce();
        co_await Engine::Wait::Seconds(SendTimeOut());
    }
}

void ShowerQueueContainer::CheckOnce() {
    const PrisonerMover* head = Head();
    const Store* shower = GetStore();
    const Distributor* distributor = _distributor.Get();
    if (head == nullptr || shower == nullptr || !shower->Object().ActiveInHierarchy() || !head->PathEnded())
        return;
    // No wash starts while the distributor is full, as the washed prisoner would have nowhere to
    // go.
    if (distributor == nullptr || !distributor->HasRoom()) return;
    // The working flag stops later polls from restarting the timer; with a 3 second wash polled
    // every second, it would otherwise never complete.
    if (_onShowerTriggerStayed && _isShowerBusy && !_isShowerWorking) {
        _isShowerWorking = true;
        _timer.Start(_timeForWashing);
    }
}

void ShowerQueueContainer::OnPrisonerEnter() {
    _isShowerBusy = true;
    PrisonerIsIn.Invoke();
}

void ShowerQueueContainer::OnEnter() {
    _onShowerTriggerStayed = true;
    if (auto* water = _showerParticleSystem.Get()) water->Object().SetActive(true);
    // A wash broken off earlier starts again from the full time.
    if (_isShowerBusy && _isShowerWorking) _timer.Start(_timeForWashing);
    SetButtonHeight(0.0f);
}

void ShowerQueueContainer::OnExit() {
    // _isShowerWorking stays set on purpose of the flow: OnEnter reads it to restart the
    // broken-off wash, and CheckOnce starts no other meanwhile.
    _timer.Stop();
    _onShowerTriggerStayed = false;
    if (auto* water = _showerParticleSystem.Get()) water->Object().SetActive(false);
    SetButtonHeight(0.1f);
}

void ShowerQueueContainer::SetButtonHeight(float height) {
    if (auto* button = _button.Get()) {
        glm::vec3 p = button->LocalPosition();
        p.y = height;
        button->SetLocalPosition(p);
    }
}

void ShowerQueueContainer::OnTimeOver() {
    Distributor* distributor = _distributor.Get();
    // Room is checked again because the distributor may have filled up during the wash.
    if (distributor != nullptr && distributor->HasRoom()) {
        // With a head present, false means it left by the exit, where SendToExit has already made
        // the sale.
        if (SendToPool(*distributor))
            if (Store* shower = GetStore()) shower->Sale();
        PrisonerWashEnded.Invoke();
        _isShowerBusy = false;
    }
    // Cleared on both paths; if the prisoner had to stay, _isShowerBusy is still set and a later
    // poll can start a new wash.
    _isShowerWorking = false;
}
