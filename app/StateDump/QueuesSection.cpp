// "queues": every queue of the prisoner pipeline: its kind, its length and capacity, whether its
// facility is open, and the prisoners it received.
#include "Engine/Core/ComponentType.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Game/Prisoners/QueueHandler.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json QueuesSection(const Context& context) {
    nlohmann::ordered_json queues = nlohmann::ordered_json::array();
    for (const QueueHandler* queue : context.world.ActiveScene().FindComponents<QueueHandler>(true)) {
        nlohmann::ordered_json entry;
        entry["path"] = queue->Object().Path();
        entry["kind"] = queue->Type().name;
        entry["length"] = queue->Count();
        entry["capacity"] = queue->PoolSize();
        entry["open"] = queue->CheckForShopBuyed();
        entry["arrivals"] = queue->ArrivalCount();
        queues.push_back(std::move(entry));
    }
    return queues;
}

}  // namespace Gaolkeeper::StateDump
