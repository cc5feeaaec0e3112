/*
 * Serves the head of the counter's queue for a fixed time, then passes it on. Check polls until a
 * head has arrived at an active counter and starts the timer. Update ticks it, and its completion
 * runs OnTimeOver, which frees the counter for the next pass.
 */
#include "Game/Prisoners/ExitClothQueueContainer.h"

#include "Engine/Core/Time.h"

void ExitClothQueueContainer::Reflect(Engine::Reflector& r) {
    QueueHandler::Reflect(r);
    r.Field("_distributor", _distributor);
    r.Field("_timerView", _timerView);
    r.Field("_timeForWashing", _timeForWashing, Engine::Range{0.01, 3600});
}

void ExitClothQueueContainer::OnEnable() {
    if (auto* view = _timerView.Get()) view->Init(_timer);
    _timeOver = _timer.Completed.Subscribe([this] { OnTimeOver(); });
}

void ExitClothQueueContainer::OnDisable() {
    _timeOver.Reset();
}

void ExitClothQueueContainer::Start() {
    StartTask(Check());
}

void ExitClothQueueContainer::Update() {
    if (_isShowerWorking) _timer.Tick(GetTime().DeltaTime());
}

Engine::Task ExitClothQueueContainer::Check() {
    while (true) {
        CheckOnce();
        co_await Engine::Wait::Seconds(SendTimeOut());
    }
}

void ExitClothQueueContainer::CheckOnce() {
    const PrisonerMover* head = Head();
    const Store* counter = GetStore();
    if (head == nullptr || counter == nullptr || !counter->Object().ActiveInHierarchy() ||
        !head->PathEnded() || _isShowerWorking)
        return;
    // Lets Update tick the timer and keeps later passes from restarting it for the same head.
    _isShowerWorking = true;
    _timer.Start(_timeForWashing);
}

void ExitClothQueueContainer::OnTimeOver() {
    // The sale is made by the hand-over out of the pipeline, not here.
    if (Distributor* distributor = _distributor.Get()) SendToPool(*distributor);
    // Cleared even when the hand-over failed; a head still in front is then picked up by the next
    // pass.
    _isShowerWorking = false;
    PrisonerWashEnded.Invoke();
    _isShowerBusy = false;
}
