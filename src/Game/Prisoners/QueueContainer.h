#pragma once
// The line in front of a shop: it sends its head on when the shelf holds a sale's worth, and its
// waiting prisoners turn angry while it does not.
#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/QueueHandler.h"

/// At once and then every `_sendTimeOut`, while the shop is open and the head has arrived: with at
/// least `CountForSale` items on the shelf the head goes to `_distributor` (the shop sells once it
/// has gone) and the line calms; with fewer, every prisoner of the line that has arrived turns angry.
class QueueContainer : public QueueHandler {
public:
    static constexpr const char* TypeName = "QueueContainer";

    void Reflect(Engine::Reflector& r) override;
    void Start() override;

private:
    Engine::Task Check();
    void Serve();
    void SetArrivedAngry(bool value);

    Engine::Ref<Distributor> _distributor;
};
