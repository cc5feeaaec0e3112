/*
 * Sets up the separate scene for prefab templates and finds a template by comparing root names;
 * the first match wins, and children are not searched.
 */
#include "Engine/SceneFile/SceneFileContent.h"

namespace Engine {

SceneFileContent::SceneFileContent(World& world, std::string file)
    : _file(std::move(file)), _prefabs(world, _prefabTime) {
    _prefabs.SetName(_file + " (prefabs)");
    _prefabs.BeginLoading();
}

SceneObject* SceneFileContent::Prefab(std::string_view name) const {
    for (auto* root : _prefabs.RootNodes())
        if (root->Object().Name() == name) return &root->Object();
    return nullptr;
}

}  // namespace Engine
