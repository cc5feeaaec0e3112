#pragma once
// What a loaded scene file brings besides its objects: its assets, its prefabs and its walkable
// surface. Prefabs are templates kept outside the running scene, in a scene of their own that never
// starts, so no hook of a template ever runs and searches of the running scene never find one.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Scene.h"
#include "Engine/SceneFile/AssetTable.h"
#include "Engine/SceneFile/detail/NavigationReader.h"
#include "Engine/Core/Time.h"

namespace Engine {

class World;

class SceneFileContent {
public:
    SceneFileContent(World& world, std::string file);
    SceneFileContent(const SceneFileContent&) = delete;
    SceneFileContent& operator=(const SceneFileContent&) = delete;

    const std::string& File() const { return _file; }
    AssetTable& Assets() { return _assets; }
    const AssetTable& Assets() const { return _assets; }

    /// The scene the templates live in; it stays loading, so its components never wake.
    Scene& PrefabScene() { return _prefabs; }
    const Scene& PrefabScene() const { return _prefabs; }
    /// The template object named `name` (a root of the prefab scene), or null.
    SceneObject* Prefab(std::string_view name) const;

    /// The walkable surface the file describes, if it has one.
    const std::optional<SceneNavigation>& Navigation() const { return _navigation; }
    void SetNavigation(SceneNavigation navigation) { _navigation = std::move(navigation); }

private:
    std::string _file;
    AssetTable _assets;
    Time _prefabTime;
    Scene _prefabs;
    std::optional<SceneNavigation> _navigation;
};

}  // namespace Engine
