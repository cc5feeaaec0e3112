/*
 * Runs one endless task that, after each pause, picks a route for the head of this queue: the
 * bypass, the cells or the plain list.
 */
#include "Game/Prisoners/Distributor.h"

void Distributor::Reflect(Engine::Reflector& r) {
    QueueHandler::Reflect(r);
    r.Field("_isCellsDistributor", _isCellsDistributor);
    r.Field("_triggers", _triggers);
    r.Field("_bypass", _bypass);
}

void Distributor::Start() {
    if (!Queues().empty()) StartTask(SendOn(Queues()));
}

Engine::Task Distributor::SendOn(std::vector<Engine::Ref<QueueHandler>> queues) {
    while (true) {
        co_await Engine::Wait::Seconds(SendTimeOut());
        // The first queue decides for the whole list. Calling front() relies on Start having
        // refused an empty list.
        if (!queues.front() || !queues.front()->CheckForShopBuyed())
            TryMoveHeadTo(_bypass.Get());
        else if (_isCellsDistributor)
            SendToCellQueueOnce(queues);
        else
            SendToQueueOnce(queues);
    }
}

void Distributor::SendToCellQueueOnce(const std::vector<Engine::Ref<QueueHandler>>& queues) {
    // The target is chosen anew for each occupied trigger, after the previous hand-over has been
    // tried.
    for (const auto& trigger : _triggers)
        if (trigger && trigger->IsTrigger()) TryMoveHeadTo(ChooseCandidate(queues));
}
