#pragma once
// The assets and prefabs of the scene files loaded into a scene, for code that looks them up by
// name at run time (`scene.System<SceneAssets>().Prefab("Bill")`). Components point into them,
// so they stay while any object loaded with them may still exist.
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/SceneFile/SceneFileContent.h"
#include "Engine/Core/SceneSystem.h"

namespace Engine {

class SceneAssets : public SceneSystem {
public:
    using SceneSystem::SceneSystem;

    /// Keeps a loaded file's content. With `replaceEarlier` (the scene held no object when the file
    /// was loaded, so nothing can point into earlier files) the content of earlier files is released.
    void Add(std::unique_ptr<SceneFileContent> content, bool replaceEarlier);

    /// The most recently loaded file's content, or null.
    const SceneFileContent* Latest() const { return _files.empty() ? nullptr : _files.back().get(); }

    /// The asset of type T named `name`, the latest file first; null if none.
    template <typename T>
    const T* Find(std::string_view name) const {
        return static_cast<const T*>(Find(std::type_index(typeid(T)), name));
    }
    const void* Find(std::type_index type, std::string_view name) const;
    /// The prefab template named `name`, the latest file first; null if none.
    SceneObject* Prefab(std::string_view name) const;

private:
    std::vector<std::unique_ptr<SceneFileContent>> _files;
};

}  // namespace Engine
