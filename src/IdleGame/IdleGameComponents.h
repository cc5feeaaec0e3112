#pragma once
// The framework's component types and data assets, registered for scene files. Each type is one
// line in IdleGameComponents.cpp.
namespace Engine {
class ComponentRegistry;
class AssetRegistry;
}  // namespace Engine

namespace Brenvik::IdleGame {

/// Adds every framework component type to `registry`.
void RegisterIdleGameComponents(Engine::ComponentRegistry& registry);
/// Adds the framework's data assets (the stackable layer table) to `registry`.
void RegisterIdleGameAssets(Engine::AssetRegistry& registry);

}  // namespace Brenvik::IdleGame
