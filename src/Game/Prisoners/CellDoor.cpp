/*
 * Slides the door between two local positions in answer to the cell's events. A press toggles it,
 * but with a prisoner in the queue the move waits in a task until that prisoner is ready.
 * `_isOpened` changes when a move starts, while `Opened` and `Closed` are raised when it
 * completes. The obstacle follows `_isOpened` and the doorway trigger.
 */
#include "Game/Prisoners/CellDoor.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/PrisonerMover.h"

void CellDoor::Reflect(Engine::Reflector& r) {
    r.Field("_duration", _duration, Engine::Range::Duration(60));
    r.Field("_targetPosition", _targetPosition, Engine::Range::Coordinate(1000));
    r.Field("_defaultPosition", _defaultPosition, Engine::Range::Coordinate(1000));
    r.Field("_trigger", _trigger);
}

void CellDoor::Awake() {
    // `OnEnable` subscribes through `_cell`, so this lookup has to come first.
    _cell = GetComponentInParent<Cell>();
    _obstacle = GetComponent<Engine::NavObstacle>();
}

void CellDoor::OnEnable() {
    if (Cell* cell = _cell.Get()) {
        _sendToPool = cell->PrisonerSendToPool.Subscribe([this] { OnSendToPool(); });
        _reached = cell->DoorButtonReached.Subscribe([this] { OnReached(); });
        _stay = cell->DoorButtonStay.Subscribe([this] { _isStayed = true; });
        _exit = cell->DoorButtonExit.Subscribe([this] { OnExit(); });
    }
    if (auto* doorway = _trigger.Get()) {
        _doorwayEnter = doorway->Enter.Subscribe([this] { SetDoorwayTaken(true); });
        _doorwayExit = doorway->Exit.Subscribe([this] { SetDoorwayTaken(false); });
    }
    UpdateCarving();
}

void CellDoor::OnDisable() {
    _sendToPool.Reset();
    _doorwayEnter.Reset();
    _doorwayExit.Reset();
    _reached.Reset();
    _stay.Reset();
    _exit.Reset();
}

void CellDoor::SetOpened(bool opened) {
    _isOpened = opened;
    UpdateCarving();
}

void CellDoor::SetDoorwayTaken(bool taken) {
    _doorwayTaken = taken;
    UpdateCarving();
}

void CellDoor::UpdateCarving() {
    // Blocks the way only when the door is closed and nobody stands in the doorway; a door closing
    // on someone there starts to block once they have left.
    if (auto* obstacle = _obstacle.Get()) obstacle->SetEnabled(!_isOpened && !_doorwayTaken);
}

void CellDoor::OnReached() {
    // The flag flips as a move starts, so a press while the door is still sliding open already
    // asks for closing.
    if (_isOpened)
        TryClose();
    else
        TryOpen();
}

void CellDoor::TryOpen() {
    const Cell* cell = _cell.Get();
    if (cell == nullptr || cell->Prisoners().empty()) {
        SetOpened(true);
        Move(_targetPosition, Opened);
        return;
    }
    // The task is kept so that `OnExit` can stop it: leaving the button while the prisoner still
    // sits calls off the opening.
    _checkPrisonerSittingStateInJob = StartTask(CheckPrisonerSittingState(cell->Prisoners().front().Get()));
}

void CellDoor::TryClose() {
    const Cell* cell = _cell.Get();
    if (cell == nullptr || cell->Prisoners().empty()) {
        SetOpened(false);
        Move(_defaultPosition, Closed);
        return;
    }
    StartTask(CheckPrisonerMoveState(cell->Prisoners().front().Get()));
}

// The prisoner is watched through a local reference that the waits' conditions capture by reference
// (a condition written inside co_await may not own what it watches; see Engine/Core/Task.h).
Engine::Task CellDoor::CheckPrisonerSittingState(PrisonerMover* seated) {
    const Engine::Ref<PrisonerMover> prisoner(seated);
    // A prisoner that no longer exists ends the wait too, and the door opens.
    co_await Engine::Wait::While([&prisoner] { return prisoner && prisoner->IsSittingInCell(); });
    SetOpened(true);
    Move(_targetPosition, Opened);
}

Engine::Task CellDoor::CheckPrisonerMoveState(PrisonerMover* walking) {
    const Engine::Ref<PrisonerMover> prisoner(walking);
    // Without the first test, a prisoner that vanished on the way would hold the door open
    // forever.
    co_await Engine::Wait::Until([&prisoner] { return !prisoner || prisoner->PathEnded(); });
    SetOpened(false);
    Move(_defaultPosition, Closed);
}

void CellDoor::OnExit() {
    _isStayed = false;
    _checkPrisonerSittingStateInJob.Stop();
    // While a prisoner is marked as in the cell the door is left as it is; `OnSendToPool` closes
    // it later.
    if (const Cell* cell = _cell.Get(); cell == nullptr || !cell->IsPrisonerInCell()) TryClose();
}

void CellDoor::OnSendToPool() {
    // With a carrier on the button the door stays as it is. The cell has cleared its occupied flag
    // by now, so `OnExit` does the closing when the carrier steps off.
    if (!_isStayed) TryClose();
}

void CellDoor::Move(glm::vec3 target, Engine::Event<>& action) {
    // The event is captured by reference, so it must outlive the tween; callers pass `Opened` or
    // `Closed`.
    Engine::Tweens::LocalMove(Node(), target, _duration).OnComplete([&action] { action.Invoke(); });
}
