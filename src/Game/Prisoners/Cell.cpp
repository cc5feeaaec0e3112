/*
 * Sits between the queue, the floor button and the door. Button events are passed on as the cell's
 * own, and the queue's event starts a delayed release. `_isPrisonerInCell` is set on a press and
 * cleared by that release.
 */
#include "Game/Prisoners/Cell.h"

#include "Game/Prisoners/CellDoor.h"
#include "Game/Prisoners/CellQueueContainer.h"

void Cell::Reflect(Engine::Reflector& r) {
    r.Field("_doorButton", _doorButton);
    r.Field("_cellQueue", _cellQueue);
    CountedStore::Reflect(r);
    r.Field("_door", _door);
    r.Field("_delay", _delay, Engine::Range::Duration(3600));
}

void Cell::OnEnable() {
    if (auto* queue = _cellQueue.Get())
        _sendToPool = queue->PrisonerSendToPool.Subscribe([this] { StartTask(FreeAfterDelay()); });
    if (auto* button = _doorButton.Get()) {
        _reached = button->Reached.Subscribe([this] { OnReached(); });
        _stay = button->Stay.Subscribe([this] { DoorButtonStay.Invoke(); });
        _exit = button->Exit.Subscribe([this] { DoorButtonExit.Invoke(); });
    }
}

void Cell::OnDisable() {
    _sendToPool.Reset();
    _reached.Reset();
    _stay.Reset();
    _exit.Reset();
}

bool Cell::IsDoorOpened() const {
    const CellDoor* door = _door.Get();
    // A cell without a door counts as open.
    return door == nullptr || door->IsOpened();
}

void Cell::OnReached() {
    // Set before the relay, so that listeners already find the cell occupied.
    if (!Prisoners().empty()) _isPrisonerInCell = true;
    DoorButtonReached.Invoke();
}

bool Cell::CheckDoorButton() const {
    const ForCreo::DoorButton* button = _doorButton.Get();
    return button != nullptr && button->IsReached();
}

const std::vector<Engine::Ref<PrisonerMover>>& Cell::Prisoners() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<Engine::Ref<PrisonerMover>> none;
    const CellQueueContainer* queue = _cellQueue.Get();
    return queue != nullptr ? queue->PrisonerQueueList() : none;
}

Engine::Task Cell::FreeAfterDelay() {
    co_await Engine::Wait::Seconds(_delay);
    // Cleared before the event, so that its listeners find the cell free.
    _isPrisonerInCell = false;
    PrisonerSendToPool.Invoke();
}
