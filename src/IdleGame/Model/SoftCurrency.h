#pragma once
// The game's one currency, the player's money.
#include "IdleGame/Model/Currency.h"

namespace Brenvik::IdleGame::Model {

/// The player's money, stored under "SoftCurrency".
class SoftCurrency : public Currency {
public:
    static constexpr const char* Key = "SoftCurrency";

    explicit SoftCurrency(Engine::PreferenceStore& store) : Currency(store, Key) {}
};

}  // namespace Brenvik::IdleGame::Model
