/*
 * Walks the steps in list order to pick a purchase or fill a price view; both look for level + 1.
 */
#include "Game/Economy/UpgradeLadder.h"

#include "Game/Economy/PriceText.h"

const Upgrade* UpgradeLadder::NextPurchase(int level, float currentValue, int balance) const {
    if (IsComplete(level)) return nullptr;
    for (const Upgrade* step : _steps)
        if (step->Level() == level + 1 && step->Value() > currentValue && balance >= step->Price())
            return step;
    return nullptr;
}

UpgradeLadder::PriceView UpgradeLadder::Refresh(int level, int balance) const {
    if (IsComplete(level)) return {"满级", std::nullopt};
    PriceView view;
    for (const Upgrade* step : _steps) {
        // At level 1 with balance 100, prices 50 then 200 (levels 1, 2) give false, then true.
        view.covered = balance < step->Price();
        if (step->Level() == level + 1) {
            view.text = PriceText(step->Price());
            break;
        }
    }
    return view;
}
