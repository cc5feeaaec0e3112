// "spawners": every money spawner of the scene, switched on or not, in scene order, with its bills.
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Game/Economy/Money.h"
#include "Game/Economy/MoneySpawner.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json SpawnersSection(const Context& context) {
    nlohmann::ordered_json spawners = nlohmann::ordered_json::array();
    for (const MoneySpawner* spawner : context.world.ActiveScene().FindComponents<MoneySpawner>(true)) {
        // A null reference or a bill that is neither lying nor flying adds to no counter but is
        // still part of "pool". With 10 bills, 3 lying and 1 flying, the other 6 show up only in
        // the pool size.
        int lying = 0;
        int flying = 0;
        for (const auto& ref : spawner->Bills()) {
            const Money* bill = ref.Get();
            lying += bill && bill->IsLying() ? 1 : 0;
            flying += bill && bill->IsFlying() ? 1 : 0;
        }
        const Engine::SceneNode* pile = spawner->Pile();
        // Each inner list is a pair that starts with a string, so the JSON library builds an
        // object from them and not an array of arrays.
        spawners.push_back({{"path", spawner->Object().Path()},
                            {"pile", pile ? nlohmann::ordered_json(pile->Object().Path()) : nullptr},
                            {"pool", spawner->Bills().size()},
                            {"lying", lying},
                            {"flying", flying}});
    }
    return spawners;
}

}  // namespace Gaolkeeper::StateDump
