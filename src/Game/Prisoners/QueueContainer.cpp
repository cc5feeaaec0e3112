/*
 * Polls the line from a task begun in Start. Each pass of Serve leaves things alone, marks the
 * arrived prisoners angry, or tries to pass the head on and calms the line.
 */
#include "Game/Prisoners/QueueContainer.h"

void QueueContainer::Reflect(Engine::Reflector& r) {
    QueueHandler::Reflect(r);
    r.Field("_distributor", _distributor);
}

void QueueContainer::Start() {
    StartTask(Check());
}

Engine::Task QueueContainer::Check() {
    while (true) {
        Serve();
        co_await Engine::Wait::Seconds(SendTimeOut());
    }
}

void QueueContainer::Serve() {
    Shop* shop = GetShop();
    PrisonerMover* head = Head();
    if (shop == nullptr || head == nullptr || !shop->Object().ActiveInHierarchy() || !head->PathEnded())
        return;
    if (shop->Count() < shop->CountForSale()) {
        SetArrivedAngry(true);
        return;
    }
    // A head that bought at the shelf through the buyer volume has paid already.
    const bool paid = shop->WasServed(head->Object());
    // False sells nothing here: either the distributor was full and the head stays, or the head
    // left by the exit and SendToExit made the sale.
    if (Distributor* distributor = _distributor.Get(); distributor && SendToPool(*distributor) && !paid)
        shop->Sale();
    SetArrivedAngry(false);
}

void QueueContainer::SetArrivedAngry(bool value) {
    for (const auto& prisoner : PrisonerQueueList())
        if (prisoner && prisoner->PathEnded()) prisoner->ChangeAngryAnimation(value);
}
