#pragma once
// Every component type and asset kind scene files may name: the engine's and the game's. The game
// window, the headless runner and the scene checker all register through these two functions.
namespace Engine {
class AssetRegistry;
class ComponentRegistry;
}  // namespace Engine

void RegisterAllComponents(Engine::ComponentRegistry& registry);
void RegisterAllAssets(Engine::AssetRegistry& registry);
