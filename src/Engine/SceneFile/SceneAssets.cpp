/*
 * Holds the contents of loaded scene files in load order and searches them from the back, so a
 * name in a later file hides the same name in an earlier one.
 */
#include "Engine/SceneFile/SceneAssets.h"

namespace Engine {

void SceneAssets::Add(std::unique_ptr<SceneFileContent> content, bool replaceEarlier) {
    if (replaceEarlier) _files.clear();
    _files.push_back(std::move(content));
}

const void* SceneAssets::Find(std::type_index type, std::string_view name) const {
    for (auto it = _files.rbegin(); it != _files.rend(); ++it)
        if (const void* found = (*it)->Assets().Find(type, name)) return found;
    return nullptr;
}

SceneObject* SceneAssets::Prefab(std::string_view name) const {
    for (auto it = _files.rbegin(); it != _files.rend(); ++it)
        if (auto* found = (*it)->Prefab(name)) return found;
    return nullptr;
}

}  // namespace Engine
