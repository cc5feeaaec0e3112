#include "Game/Prisoners/Distributor.h"

void Distributor::Reflect(Engine::Reflector& r) {
    QueueHandler::Reflect(r);
    r.Field("_isCellsDistributor", _isCellsDistributor);
    r.Field("_triggers", _triggers);
}

void Distributor::Start() {
    if (Queues().empty()) return;
    StartTask(_isCellsDistributor ? SendToCellQueue(Queues()) : SendToQueue(Queues()));
}

Engine::Task Distributor::SendToCellQueue(std::vector<Engine::Ref<QueueHandler>> queues) {
    while (true) {
        co_await Engine::Wait::Seconds(SendTimeOut());
        for (const auto& trigger : _triggers) {
            if (!trigger || !trigger->IsTrigger()) continue;
            if (!queues.front() || !queues.front()->CheckForShopBuyed()) continue;
            TryMoveHeadTo(ChooseCandidate(queues));
        }
    }
}
