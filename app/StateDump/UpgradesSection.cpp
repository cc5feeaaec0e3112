// "upgrades": the player's levels on the upgrades shop's two ladders; null in a scene without a shop.
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Game/Economy/UpgradesShop.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json UpgradesSection(const Context& context) {
    const auto* shop = context.world.ActiveScene().FindComponent<UpgradesShop>(true);
    if (!shop) return nullptr;
    return {{"speedLevel", shop->SpeedLevel()},
            {"capacityLevel", shop->CapacityLevel()},
            {"maxLevel", shop->UpgradesMaxLevel()},
            {"guided", shop->IsGuided()}};
}

}  // namespace Gaolkeeper::StateDump
