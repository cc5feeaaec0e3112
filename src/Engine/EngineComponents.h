#pragma once
// The engine's own component types (volumes, bodies, agents, renderers, UI, cameras) and asset
// kinds (materials), registered for scene files. Each type is one line in EngineComponents.cpp.
namespace Engine {

class AssetRegistry;
class ComponentRegistry;

/// Adds every engine component type to `registry`.
void RegisterEngineComponents(ComponentRegistry& registry);
/// Adds every engine asset kind to `registry`.
void RegisterEngineAssets(AssetRegistry& registry);

}  // namespace Engine
