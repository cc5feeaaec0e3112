#include "GameComponents.h"

#include "Engine/EngineComponents.h"
#include "IdleGame/IdleGameComponents.h"

void RegisterAllComponents(Engine::ComponentRegistry& registry) {
    Engine::RegisterEngineComponents(registry);
    Brenvik::IdleGame::RegisterIdleGameComponents(registry);
}

void RegisterAllAssets(Engine::AssetRegistry& registry) {
    Engine::RegisterEngineAssets(registry);
    Brenvik::IdleGame::RegisterIdleGameAssets(registry);
}
