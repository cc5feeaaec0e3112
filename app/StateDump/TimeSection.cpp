// "time": the game seconds run so far.
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json TimeSection(const Context& context) {
    return context.world.GetTime().Elapsed();
}

}  // namespace Gaolkeeper::StateDump
