#pragma once
// The settings of one component (or nested value) as a JSON object, each field written as the
// settings reader reads it back.
#include <nlohmann/json.hpp>

#include "Engine/Core/Reflect.h"

namespace Engine {

class AssetTable;
class Scene;

class SettingsWriter : public Reflector {
public:
    /// References to objects of `scene` are written by path, those into `prefabs` as prefab
    /// references; asset pointers are named from `assets` (either may be null).
    SettingsWriter(const Scene& scene, const Scene* prefabs, const AssetTable* assets)
        : _scene(scene), _prefabs(prefabs), _assets(assets) {}

    void Visit(std::string_view name, FieldRef field) override;
    const nlohmann::json& Written() const { return _written; }

private:
    nlohmann::json Value(const FieldRef& field) const;
    nlohmann::json Reference(const RefField& field) const;

    const Scene& _scene;
    const Scene* _prefabs;
    const AssetTable* _assets;
    nlohmann::json _written = nlohmann::json::object();
};

}  // namespace Engine
