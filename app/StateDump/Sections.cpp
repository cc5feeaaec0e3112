// The one list of the dump's sections. Each is defined in its own file (TimeSection.cpp, ...).
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

// These are declared here and not in the header, so the compiler never compares them with their
// definitions. A different name, namespace or parameter list shows up only as a link error.
nlohmann::ordered_json TimeSection(const Context&);
nlohmann::ordered_json BalanceSection(const Context&);
nlohmann::ordered_json RecordsSection(const Context&);
nlohmann::ordered_json BuyZonesSection(const Context&);
nlohmann::ordered_json SpawnersSection(const Context&);
nlohmann::ordered_json UpgradesSection(const Context&);
nlohmann::ordered_json ActiveObjectsSection(const Context&);
nlohmann::ordered_json PrisonersSection(const Context&);
nlohmann::ordered_json QueuesSection(const Context&);
nlohmann::ordered_json ShopsSection(const Context&);
nlohmann::ordered_json TutorialsSection(const Context&);
nlohmann::ordered_json CameraSection(const Context&);
nlohmann::ordered_json BusSection(const Context&);
nlohmann::ordered_json CellsSection(const Context&);
nlohmann::ordered_json PoolSection(const Context&);
nlohmann::ordered_json AssistantsSection(const Context&);

// The order of the rows is the order of the members in the dump, because ordered_json keeps
// insertion order. Names must be unique: Dump assigns by name, so a second "pool" would replace
// the value of the first.
std::span<const Section> Sections() {
    // Static, because the returned span only points at the array and would dangle if the array
    // ended with the call.
    static const Section sections[] = {
        {"time", TimeSection},
        {"balance", BalanceSection},
        {"records", RecordsSection},
        {"buyZones", BuyZonesSection},
        {"spawners", SpawnersSection},
        {"upgrades", UpgradesSection},
        {"activeObjects", ActiveObjectsSection},
        {"prisoners", PrisonersSection},
        {"queues", QueuesSection},
        {"shops", ShopsSection},
        {"tutorials", TutorialsSection},
        {"camera", CameraSection},
        {"bus", BusSection},
        {"cells", CellsSection},
        {"pool", PoolSection},
        {"assistants", AssistantsSection},
    };
    // The span takes its length from the array type, so a new row needs no count changed.
    return sections;
}

}  // namespace Gaolkeeper::StateDump
