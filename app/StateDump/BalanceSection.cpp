// "balance": the player's money as the money holder has it; null in a scene without one.
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json BalanceSection(const Context& context) {
    const auto* holder =
        context.world.ActiveScene().FindComponent<Brenvik::IdleGame::SoftCurrencyHolder>(true);
    if (!holder) return nullptr;
    return holder->Value();
}

}  // namespace Gaolkeeper::StateDump
