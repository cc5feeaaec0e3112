/*
 * Decides which cell door the control assistant walks to next. Once the buy zone is unlocked, cell
 * events and a polling loop work on the same two references: the end of a stay claims the current
 * place or the next one, and a departure frees the current place and promotes the remembered cell.
 * CheckIdle fills idle time with a waiting cell or a random one. Orders all go out through SendTo.
 * Awake has to run before OnUnlocked, because _cells and _cellsQueue are indexed together.
 */
#include "Game/Prisoners/CellsControl.h"

#include "Engine/Core/Random.h"
#include "Game/Assistants/ControlAssistant.h"
#include "IdleGame/AssistantBuyZone.h"

void CellsControl::Reflect(Engine::Reflector& r) {
    r.Field("_cellsQueue", _cellsQueue);
    r.Field("_cooldawn", _cooldawn, Engine::Range{0.01, 3600});
}

void CellsControl::Awake() {
    _assistant = GetComponent<ControlAssistant>();
    _cells.clear();
    // A null queue still adds an entry, which keeps _cells[i] paired with _cellsQueue[i]; skipping
    // it would shift the later pairs.
    for (const auto& queue : _cellsQueue) _cells.emplace_back(queue ? queue->QueueCell() : nullptr);
}

void CellsControl::OnEnable() {
    const ControlAssistant* assistant = _assistant.Get();
    if (auto* zone = assistant != nullptr ? assistant->BuyZone() : nullptr) {
        _unlocked = zone->Unlocked.Subscribe([this](Brenvik::IdleGame::BuyZonePresenter*) { OnUnlocked(); });
        // Covers a zone already unlocked at enabling, also after a disabling, since Unsubscribe
        // has cleared _working.
        if (zone->IsUnlocked() && !_working) OnUnlocked();
    }
}

void CellsControl::OnDisable() {
    _unlocked.Reset();
    Unsubscribe();
}

void CellsControl::Unsubscribe() {
    _cellSubscriptions.clear();
    _working = false;
}

void CellsControl::OnUnlocked() {
    if (_working) return;
    _working = true;
    for (std::size_t i = 0; i < _cellsQueue.size(); ++i) {
        if (CellQueueContainer* queue = _cellsQueue[i].Get())
            _cellSubscriptions.push_back(queue->PrisonerEmptyed.Subscribe(
                [this](PrisonerMover*, CellQueueContainer* q) { OnPrisonerEmptyed(q); }));
        if (Cell* cell = _cells[i].Get())
            _cellSubscriptions.push_back(
                cell->PrisonerSendToPool.Subscribe([this] { OnPrisonerSendToPool(); }));
    }
    // Holds back the random walks until a first prisoner has left a cell; OnPrisonerSendToPool
    // clears it.
    _isMovingTargetCell = true;
    StartTask(CheckIdle());
}

void CellsControl::OnPrisonerEmptyed(CellQueueContainer* queue) {
    HeadFor(queue);
}

void CellsControl::HeadFor(CellQueueContainer* queue) {
    if (queue == nullptr) return;
    if (_currentCellQueue.Get() == nullptr) {
        _currentCellQueue = queue;
        // The remembered cell is the one now served: keeping it would send the assistant back to it
        // after this cell is free.
        if (_nextCellQueue.Get() == queue) _nextCellQueue = nullptr;
    } else if (_currentCellQueue.Get() != queue) {
        // There is one slot: with A current, B is remembered, and C ending its stay later replaces
        // B. B is then left for the scan in WaitingForTheDoor to find.
        _nextCellQueue = queue;
    } else {
        // The current cell was reported again: the first cell in list order with a prisoner inside
        // takes over, and without one the current cell stays.
        for (std::size_t i = 0; i < _cellsQueue.size(); ++i)
            if (const Cell* cell = _cells[i].Get(); cell != nullptr && cell->IsPrisonerInCell()) {
                _currentCellQueue = _cellsQueue[i];
                break;
            }
    }
    if (const CellQueueContainer* current = _currentCellQueue.Get()) SendTo(current->QueueCell());
}

void CellsControl::OnPrisonerSendToPool() {
    _isMovingTargetCell = false;
    // The event names no cell, so a departure from any of them arrives here, and the current one
    // may still need its door opened.
    if (WaitsForTheDoor(_currentCellQueue.Get())) return;
    // Emptied first so that HeadFor takes its free-slot branch, which makes the remembered cell
    // current and clears the next slot.
    _currentCellQueue = nullptr;
    if (_nextCellQueue.Get() != nullptr)
        HeadFor(_nextCellQueue.Get());
    else
        HeadForWaiting();
}

bool CellsControl::WaitsForTheDoor(const CellQueueContainer* queue) {
    const Cell* cell = queue != nullptr ? queue->QueueCell() : nullptr;
    if (cell == nullptr || !cell->Object().ActiveInHierarchy() || cell->IsDoorOpened() ||
        queue->PrisonerQueueList().empty())
        return false;
    const PrisonerMover* head = queue->PrisonerQueueList().front().Get();
    // Not busy means the head has yet to walk in. Busy and working with a head no longer seated
    // means its stay has ended; a seated head is still serving its time and needs no door.
    const bool outside = !queue->IsCellBusy();
    const bool stayOver = queue->IsCellWorking() && head != nullptr && !head->IsSittingInCell();
    return outside || stayOver;
}

CellQueueContainer* CellsControl::WaitingForTheDoor() const {
    for (const auto& queue : _cellsQueue)
        if (WaitsForTheDoor(queue.Get())) return queue.Get();
    return nullptr;
}

bool CellsControl::HeadForWaiting() {
    CellQueueContainer* waiting = WaitingForTheDoor();
    if (waiting == nullptr) return false;
    _currentCellQueue = waiting;
    SendTo(waiting->QueueCell());
    return true;
}

void CellsControl::SendTo(const Cell* cell) {
    const ForCreo::DoorButton* button = cell != nullptr ? cell->DoorButton() : nullptr;
    if (button == nullptr) return;
    const glm::vec3 position = button->Node().Position();
    if (ControlAssistant* assistant = _assistant.Get()) assistant->Move(position);
    ++_orders;
    Ordered.Invoke(position);
}

Engine::Task CellsControl::CheckIdle() {
    while (_working) {
        co_await Engine::Wait::Seconds(_cooldawn);
        _counter = 0;
        // A waiting prisoner comes before the random walk and is not held back by
        // _isMovingTargetCell.
        if (_currentCellQueue.Get() == nullptr && HeadForWaiting()) continue;
        if (_isMovingTargetCell) continue;
        for (const auto& cell : _cells)
            if (cell && cell->Object().ActiveInHierarchy()) ++_counter;
        if (_currentCellQueue.Get() != nullptr || _cellsQueue.empty()) continue;
        // The count of active cells bounds an index into _cellsQueue, which relies on the active
        // ones leading the list. With none active the index is 0, valid because an empty list was
        // skipped above.
        const int index = _counter > 0 ? GetRandom().Range(0, _counter) : 0;
        if (const CellQueueContainer* queue = _cellsQueue[static_cast<std::size_t>(index)].Get())
            SendTo(queue->QueueCell());
    }
}
