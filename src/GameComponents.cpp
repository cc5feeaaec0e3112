#include "GameComponents.h"

#include "Engine/EngineComponents.h"

void RegisterAllComponents(Engine::ComponentRegistry& registry) { Engine::RegisterEngineComponents(registry); }

void RegisterAllAssets(Engine::AssetRegistry& registry) { Engine::RegisterEngineAssets(registry); }
