#pragma once
// The line in front of the shower: it feeds the shower's queue while the shower is bought.
#include <vector>

#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/QueueHandler.h"

/// At once and then every `_sendTimeOut`: while `_store` (the shower) is open, moves the head into
/// the shower queue (`_listForShower`, the first one) when that queue and the distributor after the
/// shower both have room. The head need not have arrived.
class BeforeShowerQueueContainer : public QueueHandler {
public:
    static constexpr const char* TypeName = "BeforeShowerQueueContainer";

    void Reflect(Engine::Reflector& r) override;
    void Start() override;

private:
    Engine::Task Check();
    void TrySendToShower();

    std::vector<Engine::Ref<QueueHandler>> _listForShower;
    Engine::Ref<Distributor> _distributor;
};
