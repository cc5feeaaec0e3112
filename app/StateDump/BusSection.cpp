// "bus": every bus: its state on the trip, the trips begun, and whether its stops wait for the
// map-wide tutorial no longer.
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Game/Prisoners/Bus.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json BusSection(const Context& context) {
    nlohmann::ordered_json buses = nlohmann::ordered_json::array();
    for (const Bus* bus : context.world.ActiveScene().FindComponents<Bus>(true)) {
        nlohmann::ordered_json entry;
        entry["path"] = bus->Object().Path();
        entry["active"] = bus->Object().ActiveInHierarchy();
        entry["state"] = std::string(Bus::StateName(bus->CurrentState()));
        entry["trips"] = bus->Trips();
        entry["tutorialCompleted"] = bus->IsTutorialCompleted();
        buses.push_back(std::move(entry));
    }
    return buses;
}

}  // namespace Gaolkeeper::StateDump
