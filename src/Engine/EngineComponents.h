#pragma once
// The engine's own component types (volumes, bodies, agents, renderers, UI, cameras), registered
// for scene files. Each type is one line in EngineComponents.cpp.
namespace Engine {

class ComponentRegistry;

/// Adds every engine component type to `registry`.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
