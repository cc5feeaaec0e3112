#include "Engine/EngineComponents.h"

#include "Engine/SceneFile/ComponentRegistry.h"

namespace Engine {

// One line per type, e.g. registry.Add<Engine::Volume>("Volume");
void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
}

}  // namespace Engine
