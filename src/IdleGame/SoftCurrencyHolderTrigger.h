#pragma once
// The volume of the buy zones.
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/TriggerOf.h"

namespace Brenvik::IdleGame {

/// Reports the body carrying the money holder (the player's) entering, staying and leaving.
class SoftCurrencyHolderTrigger : public TriggerOf<SoftCurrencyHolder> {
public:
    static constexpr const char* TypeName = "SoftCurrencyHolderTrigger";
};

}  // namespace Brenvik::IdleGame
