/*
 * Takes one prisoner at a time through a stay in the cell. Check polls until the head has arrived
 * and the cell volume has reported an entry, then seats it and starts the timer that Update ticks.
 * The timer's completion raises PrisonerEmptyed and starts CheckCellDoor, which waits for the open
 * door and hands the head on. _isCellBusy and _isCellWorking are cleared together after that,
 * which lets the next stay begin.
 */
#include "Game/Prisoners/CellQueueContainer.h"

#include "Engine/Core/Time.h"

#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellDoor.h"

void CellQueueContainer::Reflect(Engine::Reflector& r) {
    QueueHandler::Reflect(r);
    r.Field("_distributor", _distributor);
    r.Field("_timerView", _timerView);
    r.Field("_timeForWashing", _timeForWashing, Engine::Range{0.01, 3600});
    r.Field("_triggerForPrisoners", _triggerForPrisoners);
    r.Field("_cell", _cell);
}

void CellQueueContainer::OnEnable() {
    if (auto* view = _timerView.Get()) view->Init(_timer);
    _timeOver = _timer.Completed.Subscribe([this] { OnTimeOver(); });
    if (auto* inside = _triggerForPrisoners.Get())
        _prisonerEnter = inside->Enter.Subscribe([this] { _isCellBusy = true; });
}

void CellQueueContainer::OnDisable() {
    _timeOver.Reset();
    _prisonerEnter.Reset();
}

void CellQueueContainer::Start() {
    StartTask(Check());
}

void CellQueueContainer::Update() {
    if (_isCellBusy) _timer.Tick(GetTime().DeltaTime());
}

Engine::Task CellQueueContainer::Check() {
    while (true) {
        CheckOnce();
        co_await Engine::Wait::Seconds(SendTimeOut());
    }
}

void CellQueueContainer::CheckOnce() {
    PrisonerMover* head = Head();
    const Store* door = GetCell();
    Cell* cell = _cell.Get();
    if (head == nullptr || door == nullptr || cell == nullptr || !door->Object().ActiveInHierarchy() ||
        !head->PathEnded() || !_isCellBusy || _isCellWorking)
        return;
    // The same OnReached call is made for a shut door elsewhere in this class, so the IsOpened
    // test decides which way the press is meant.
    if (const CellDoor* cellDoor = cell->GetCellDoor(); cellDoor != nullptr && cellDoor->IsOpened())
        cell->OnReached();
    head->ChangeStateSitting(true);
    // Later passes stop at the guard above, so the timer is not restarted for a head already
    // seated.
    _isCellWorking = true;
    _timer.Start(_timeForWashing);
}

void CellQueueContainer::OnHeadWaitsForDoor() {
    Cell* cell = _cell.Get();
    if (cell != nullptr && !cell->IsDoorOpened() && cell->CheckDoorButton()) cell->OnReached();
}

void CellQueueContainer::OnTimeOver() {
    PrisonerMover* head = Head();
    // Raised before the head is told to stand, so listeners still find it at the front of the
    // queue.
    PrisonerEmptyed.Invoke(head, this);
    if (head != nullptr) head->ChangeStateSitting(false);
    StartTask(CheckCellDoor());
}

Engine::Task CellQueueContainer::CheckCellDoor() {
    Cell* cell = _cell.Get();
    if (cell == nullptr) co_return;
    if (cell->CheckDoorButton()) cell->OnReached();
    // The cell is looked up again on each check, and a null one ends the wait instead of holding
    // the task forever.
    co_await Engine::Wait::Until([this] {
        const Cell* c = _cell.Get();
        return c == nullptr || c->IsDoorOpened();
    });
    // The prisoner stays inside until the distributor takes it: a hand-over that fails is tried
    // again rather than leaving a prisoner in a cell that counts itself empty.
    while (Head() != nullptr) {
        Distributor* distributor = _distributor.Get();
        if (distributor != nullptr && SendToPool(*distributor)) {
            PrisonerSendToPool.Invoke();
            if (Store* door = GetCell()) door->Sale();
            break;
        }
        co_await Engine::Wait::Seconds(SendTimeOut());
    }
    // Both flags stay set through the retries, so CheckOnce cannot start a second stay for a
    // prisoner still waiting to leave.
    _isCellBusy = false;
    _isCellWorking = false;
}
