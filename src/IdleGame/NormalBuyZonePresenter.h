#pragma once
// The plain buy zone of a map level: paid with money, it unlocks its unlockable and nothing else.
#include "IdleGame/BuyZonePresenter.h"

namespace Brenvik::IdleGame {

class NormalBuyZonePresenter : public BuyZonePresenter {
public:
    static constexpr const char* TypeName = "NormalBuyZonePresenter";

protected:
    void BuyFrame(Model::BuyZone& zone, SoftCurrencyHolder& holder) override {
        PayStep(zone, holder, _reduceValue);
    }

private:
    int _reduceValue = 1;
};

}  // namespace Brenvik::IdleGame
