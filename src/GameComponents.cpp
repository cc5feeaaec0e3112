/*
 * Fills the component and asset registries and builds the scene loader from them. Engine entries
 * go in first, then the idle-game and game ones; the ads part adds components only.
 */
#include "GameComponents.h"

#include "Ads/AdsComponents.h"
#include "Engine/EngineComponents.h"
#include "Game/GameTypes.h"
#include "IdleGame/IdleGameComponents.h"
#include "IdleGame/LevelBuyZoneMasks.h"

void RegisterAllComponents(Engine::ComponentRegistry& registry) {
    Engine::RegisterEngineComponents(registry);
    Brenvik::IdleGame::RegisterIdleGameComponents(registry);
    RegisterGameComponents(registry);
    RegisterAdsComponents(registry);
}

void RegisterAllAssets(Engine::AssetRegistry& registry) {
    Engine::RegisterEngineAssets(registry);
    Brenvik::IdleGame::RegisterIdleGameAssets(registry);
    RegisterGameAssets(registry);
}

Engine::SceneLoader MakeGameSceneLoader() {
    Engine::ComponentRegistry components;
    RegisterAllComponents(components);
    Engine::AssetRegistry assets;
    RegisterAllAssets(assets);
    // Both registries are moved into the loader, so everything must be registered before this line
    // and the locals must not be used after it.
    Engine::SceneLoader loader(std::move(components), std::move(assets));
    loader.AddRule(Brenvik::IdleGame::CheckLevelBuyZoneMasks);
    return loader;
}
