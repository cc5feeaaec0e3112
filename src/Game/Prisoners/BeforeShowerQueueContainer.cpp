/*
 * Polls on a timer: each pass tests all the conditions afresh and moves one prisoner at most, so a
 * line of three needs at least three passes.
 */
#include "Game/Prisoners/BeforeShowerQueueContainer.h"

void BeforeShowerQueueContainer::Reflect(Engine::Reflector& r) {
    QueueHandler::Reflect(r);
    r.Field("_listForShower", _listForShower);
    r.Field("_distributor", _distributor);
}

void BeforeShowerQueueContainer::Start() {
    StartTask(Check());
}

Engine::Task BeforeShowerQueueContainer::Check() {
    while (true) {
        TrySendToShower();
        co_await Engine::Wait::Seconds(SendTimeOut());
    }
}

void BeforeShowerQueueContainer::TrySendToShower() {
    const Store* shower = GetStore();
    // A shower that is inactive, itself or through a parent, counts as closed.
    if (Count() == 0 || shower == nullptr || !shower->Object().ActiveInHierarchy()) return;
    QueueHandler* showerQueue = _listForShower.empty() ? nullptr : _listForShower.front().Get();
    const Distributor* distributor = _distributor.Get();
    // A missing queue or distributor is treated like a full one: the head stays in line.
    if (showerQueue == nullptr || !showerQueue->HasRoom() || distributor == nullptr ||
        !distributor->HasRoom())
        return;
    TryMoveHeadTo(showerQueue);
}
