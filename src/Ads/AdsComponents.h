#pragma once
// The ad layer's component types and the stand-ins' own, registered for scene files.
namespace Engine {
class ComponentRegistry;
}

void RegisterAdsComponents(Engine::ComponentRegistry& registry);
