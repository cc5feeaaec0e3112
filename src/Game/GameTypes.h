#pragma once
// The game's own component types (those outside the framework), registered for scene files. Each
// type is one line in GameTypes.cpp.
namespace Engine {
class ComponentRegistry;
}

/// Adds every component type of the game to `registry`.
void RegisterGameComponents(Engine::ComponentRegistry& registry);
