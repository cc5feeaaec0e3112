#include "Engine/EngineComponents.h"

#include "Engine/RigidBody.h"
#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"
#include "Engine/Volume.h"

namespace Engine {

// One line per type, e.g. registry.Add<Engine::Volume>("Volume");
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Engine::Volume>("Volume");
    registry.Add<Engine::RigidBody>("RigidBody");
}

// One line per kind, e.g. registry.Add<Engine::Material>("Material");
void RegisterEngineAssets([[maybe_unused]] AssetRegistry& registry) {
}

}  // namespace Engine
