#pragma once
// Applies the settings a scene file gives (a JSON object, by field name) to the fields a `Reflect`
// lists, checking every value against its field's type. References are only collected here: they
// are resolved once every object of the file exists.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Reflect.h"
#include "Engine/SceneFile/SceneFileError.h"

namespace Engine {

class AssetRegistry;
class AssetTable;
class SceneObject;

/// A reference setting waiting for every object to exist.
struct PendingReference {
    RefField field;
    const nlohmann::json* spec = nullptr;
    /// The object carrying the component whose setting this is (relative paths start there).
    SceneObject* holder = nullptr;
    bool inPrefab = false;
    std::string objectPath;
    std::string fieldPath;
};

/// Where a group of settings belongs, for messages and for references.
struct SettingsPlace {
    /// As shown in messages: "/Prison/Shower", "prefab:Bill", "asset:Material/Brick".
    std::string objectPath;
    /// Prefixes every field in messages: the component type, or the asset kind.
    std::string owner;
    SceneObject* holder = nullptr;
    bool inPrefab = false;
    /// Where reference settings go; null where references are not allowed (in assets).
    std::vector<PendingReference>* references = nullptr;
};

class SettingsReader {
public:
    SettingsReader(const AssetTable& assets, const AssetRegistry& kinds, SceneFileErrors& errors)
        : _assets(assets), _kinds(kinds), _errors(errors) {}

    /// Applies `settings`; every fault is reported and the faulty setting keeps its default.
    void Apply(const nlohmann::json& settings, const std::function<void(Reflector&)>& reflect,
               const SettingsPlace& place);

private:
    /// `inherited` is the range of the nested value these settings belong to, if it has one.
    void ApplyObject(const nlohmann::json& settings, const std::function<void(Reflector&)>& reflect,
                     const SettingsPlace& place, const std::string& prefix,
                     const std::optional<Range>& inherited = std::nullopt);
    void ApplyValue(const nlohmann::json& value, const FieldRef& field, const SettingsPlace& place,
                    const std::string& fieldPath);
    std::string ApplyAsset(const nlohmann::json& value, const AssetField& field);
    void Fault(const SettingsPlace& place, const std::string& fieldPath, std::string message);

    const AssetTable& _assets;
    const AssetRegistry& _kinds;
    SceneFileErrors& _errors;
};

}  // namespace Engine
