/*
 * Moves prisoners along a chain of lines by appending the head to the next line and then erasing
 * it from its own. Arrivals end in ListSort, which hands out places and follow targets, while
 * departures end in ExtractFirst, which aims only the new head because the others already trail
 * their neighbour. Derived queues decide when a hand-over happens; the methods here check whether
 * it may and keep both lines in step.
 */
#include "Game/Prisoners/QueueHandler.h"

#include <algorithm>

void QueueHandler::Reflect(Engine::Reflector& r) {
    r.Field("_spawnTimeOut", _spawnTimeOut, Engine::Range{0.01, 3600});
    r.Field("_sendTimeOut", _sendTimeOut, Engine::Range{0.01, 3600});
    r.Field("_firstPoint", _firstPoint);
    r.Field("_startPoolSize", _startPoolSize, Engine::Range::Count(1000));
    r.Field("_offsetPos", _offsetPos, Engine::Range::Coordinate(100));
    r.Field("_isSuitQueue", _isSuitQueue);
    r.Field("_countForTutor", _countForTutor, Engine::Range::Count());
    r.Field("_queues", _queues);
    r.Field("_shop", _shop);
    r.Field("_store", _store);
    r.Field("_cellDoor", _cellDoor);
    r.Field("_isInShowerQueue", _isInShowerQueue);
    r.Field("_exit", _exit);
}

bool QueueHandler::Active(const Engine::Component* facility) {
    return facility != nullptr && facility->Object().ActiveInHierarchy();
}

bool QueueHandler::CheckForShopBuyed() const {
    return Active(_shop.Get()) || Active(_store.Get()) || Active(_cellDoor.Get());
}

void QueueHandler::Admit(PrisonerMover& prisoner) {
    Append(prisoner);
    ListSort();
}

void QueueHandler::ListSort() {
    // Only a line of one needs its head aimed here; in a longer line that was done when the head
    // arrived or when ExtractFirst promoted it.
    if (_prisonerList.size() == 1) {
        if (_shop || !_cellDoor)
            TargetHead();
        else
            StartTask(CheckCellDoorOpened());
    }
    // With three prisoners, the first gets priority 1 and leads the second, the second gets 2 and
    // leads the third, and the third gets 3 and leads nobody.
    for (std::size_t i = 0; i < _prisonerList.size(); ++i) {
        PrisonerMover* prisoner = _prisonerList[i].Get();
        if (prisoner == nullptr) continue;
        prisoner->ChangePriority(static_cast<int>(i) + 1);
        if (i + 1 < _prisonerList.size())
            if (PrisonerMover* next = _prisonerList[i + 1].Get())
                next->SetTarget(prisoner->Object(), _offsetPos, &prisoner->Node());
    }
}

void QueueHandler::FaceHeadPoint(PrisonerMover& head, Engine::SceneNode* facing) {
    if (Engine::SceneObject* point = _firstPoint.Get()) head.SetTarget(*point, glm::vec3(0.0f), facing);
}

void QueueHandler::TargetHead() {
    PrisonerMover* head = Head();
    if (head == nullptr) return;
    if (Shop* shop = _shop.Get())
        FaceHeadPoint(*head, &shop->Node());
    else if (Store* store = _store.Get())
        FaceHeadPoint(*head, &store->Node());
    else
        FaceHeadPoint(*head, nullptr);
}

void QueueHandler::ExtractFirst() {
    if (_prisonerList.empty()) return;
    _prisonerList.erase(_prisonerList.begin());
    if (_prisonerList.empty()) return;
    // The new head still trails the prisoner that has just left, and would follow it to the next
    // queue if it were not aimed afresh.
    if (!_shop && !_store && _cellDoor)
        StartTask(CheckCellDoorOpened());
    else
        TargetHead();
}

Engine::Task QueueHandler::CheckCellDoorOpened() {
    OnHeadWaitsForDoor();
    // The door and the head are read after the wait, since either may have changed during it. A
    // door that goes away also ends the wait, and then nobody is moved.
    co_await Engine::Wait::Until([this] { return !_cellDoor || _cellDoor->IsDoorOpened(); });
    Store* cell = _cellDoor.Get();
    PrisonerMover* head = Head();
    if (cell && head) FaceHeadPoint(*head, &cell->Node());
}

QueueHandler* QueueHandler::ChooseCandidate(const std::vector<Engine::Ref<QueueHandler>>& queues) {
    std::vector<QueueHandler*> sorted;
    sorted.reserve(queues.size());
    for (const auto& queue : queues)
        if (QueueHandler* q = queue.Get()) sorted.push_back(q);
    // Stable, so equally filled queues keep their listed order: counts of 2, 1 and 1 put the
    // second queue first, then the third, then the first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QueueHandler* a, const QueueHandler* b) { return a->Count() < b->Count(); });
    // Only leading queues are dropped; once one qualifies the rest stay as they are.
    const auto first = std::find_if(sorted.begin(), sorted.end(), [](const QueueHandler* q) {
        // This asks for a capacity above zero, not for free room; TryMoveHeadTo checks the room
        // afterwards.
        return q->PoolSize() > 0 && q->CheckForShopBuyed();
    });
    return first == sorted.end() ? nullptr : *first;
}

bool QueueHandler::TryMoveHeadTo(QueueHandler* target) {
    // Without the test for this queue, a move to itself would put the head at the back of its own
    // line.
    if (target == nullptr || target == this || !target->HasRoom() || !target->CheckForShopBuyed() ||
        Head() == nullptr)
        return false;
    MoveHeadTo(*target);
    return true;
}

void QueueHandler::MoveHeadTo(QueueHandler& target) {
    // Head() reads the front of this line, so ExtractFirst must come last. Run earlier, it would
    // hand over the second prisoner instead, or leave no head to dereference.
    target.Append(*Head());
    target.ListSort();
    ExtractFirst();
}

void QueueHandler::SendToQueueOnce(const std::vector<Engine::Ref<QueueHandler>>& queues) {
    // The first listed queue gates the whole pass: while it is closed, nobody is sent to the later
    // ones either.
    if (queues.empty() || !queues.front() || !queues.front()->CheckForShopBuyed()) return;
    TryMoveHeadTo(ChooseCandidate(queues));
}

// The list is taken by value because the coroutine outlives the call, and a reference could dangle
// across the wait.
Engine::Task QueueHandler::SendToQueue(std::vector<Engine::Ref<QueueHandler>> queues) {
    while (true) {
        co_await Engine::Wait::Seconds(_sendTimeOut);
        SendToQueueOnce(queues);
    }
}

bool QueueHandler::SendToPool(QueueHandler& targetQueue) {
    PrisonerMover* head = Head();
    if (!targetQueue.HasRoom() || head == nullptr) return false;
    // A target without onward queues ends the chain. SendToExit makes the sale itself, and false
    // keeps the caller from selling a second time.
    if (targetQueue._queues.empty()) {
        SendToExit();
        return false;
    }
    // The suit flag wins when both are set; with neither, the outfit stays as it is.
    if (_isSuitQueue)
        head->EnableSuit();
    else if (_isInShowerQueue)
        head->EnableWashedSuit();
    head->ChangeAngryAnimation(false);
    MoveHeadTo(targetQueue);
    // Raised once the prisoner is in the target's line, so a listener sees it there.
    if (++targetQueue._counter >= targetQueue._countForTutor) targetQueue.PoolPrisonerAdded.Invoke();
    return true;
}

void QueueHandler::SendToExit() {
    PrisonerMover* head = Head();
    if (head == nullptr) return;
    if (Engine::SceneObject* exit = _exit.Get()) head->SetTarget(*exit, glm::vec3(0.0f));
    head->ChangeAngryAnimation(false);
    head->EnableWashedSuit();
    ExtractFirst();
    // One facility at most makes the sale: the first one set, in the order shop, store, cell.
    if (Shop* shop = _shop.Get())
        shop->Sale();
    else if (Store* store = _store.Get())
        store->Sale();
    else if (Store* cell = _cellDoor.Get())
        cell->Sale();
}
