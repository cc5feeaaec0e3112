#pragma once
// The game's own component types and asset kinds (those outside the framework), registered for
// scene files. Each is one line in GameTypes.cpp.
namespace Engine {
class AssetRegistry;
class ComponentRegistry;
}  // namespace Engine

/// Adds every component type of the game to `registry`.
void RegisterGameComponents(Engine::ComponentRegistry& registry);
/// Adds every data-asset kind of the game (the upgrade ladders' steps) to `registry`.
void RegisterGameAssets(Engine::AssetRegistry& registry);
