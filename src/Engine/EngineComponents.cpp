#include "Engine/EngineComponents.h"

#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"

namespace Engine {

// One line per type, e.g. registry.Add<Engine::Volume>("Volume");
void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
}

// One line per kind, e.g. registry.Add<Engine::Material>("Material");
void RegisterEngineAssets([[maybe_unused]] AssetRegistry& registry) {
}

}  // namespace Engine
