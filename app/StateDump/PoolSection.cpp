// "pool": every prisoner pool: its fixed size and how many of its prisoners are inactive in it.
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Game/Prisoners/PrisonersConteiner.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json PoolSection(const Context& context) {
    nlohmann::ordered_json pools = nlohmann::ordered_json::array();
    for (const PrisonersConteiner* pool :
         context.world.ActiveScene().FindComponents<PrisonersConteiner>(true)) {
        nlohmann::ordered_json entry;
        entry["path"] = pool->Object().Path();
        entry["size"] = pool->Size();
        entry["inactive"] = pool->InactiveCount();
        pools.push_back(std::move(entry));
    }
    return pools;
}

}  // namespace Gaolkeeper::StateDump
