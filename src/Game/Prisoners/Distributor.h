#pragma once
// A hand-over point between stations: it sends its head on to the least-filled open queue of its list.
#include <vector>

#include "Game/Prisoners/QueueHandler.h"
#include "IdleGame/Trigger.h"

/// The plain kind sends one prisoner every `_sendTimeOut`. The cells kind (`_isCellsDistributor`)
/// sends only while a carrier stands in one of `_triggers`: one prisoner per occupied trigger and pass.
/// While the first queue of its list is closed (not bought yet), either kind hands its head to
/// `_bypass` instead, one every `_sendTimeOut` and without a carrier, so prisoners go on to the
/// stations after the unbought ones rather than wait for stations that do not exist yet.
class Distributor : public QueueHandler {
public:
    static constexpr const char* TypeName = "Distributor";

    void Reflect(Engine::Reflector& r) override;
    void Start() override;

    bool IsCellsDistributor() const { return _isCellsDistributor; }

private:
    Engine::Task SendOn(std::vector<Engine::Ref<QueueHandler>> queues);
    void SendToCellQueueOnce(const std::vector<Engine::Ref<QueueHandler>>& queues);

    bool _isCellsDistributor = false;
    std::vector<Engine::Ref<Brenvik::IdleGame::Trigger>> _triggers;
    Engine::Ref<QueueHandler> _bypass;
};
