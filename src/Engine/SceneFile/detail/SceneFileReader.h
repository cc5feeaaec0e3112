#pragma once
// Builds one parsed scene file: its assets and prefabs into its `SceneFileContent`, its objects
// into a scene, then resolves the references once everything exists. It reports every fault it
// meets and goes on, so one pass finds them all; what is faulty keeps its default.
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/SceneFile/SceneFileError.h"
#include "Engine/SceneFile/detail/SettingsReader.h"

namespace Engine {

class AssetRegistry;
class ComponentRegistry;
class Scene;
class SceneFileContent;
class SceneNode;
class SceneObject;

class SceneFileReader {
public:
    SceneFileReader(const ComponentRegistry& components, const AssetRegistry& kinds,
                    SceneFileContent& content, SceneFileErrors& errors);

    void Read(const nlohmann::json& document, Scene& scene);

private:
    /// The objects of the scene, or the prefab templates, by path ("/Prison/Shower", "/Bill/Hand").
    struct Tree {
        Scene* scene = nullptr;
        bool prefab = false;
        std::unordered_map<std::string, SceneObject*> byPath;
        /// A path as messages show it: prefab paths read "prefab:Bill/Hand".
        std::string Display(const std::string& path) const;
    };

    void ReadAssets(const nlohmann::json& section);
    void ReadObjects(const nlohmann::json& list, SceneNode* parent, const std::string& parentPath,
                     const std::string& field, Tree& tree);
    void ReadObject(const nlohmann::json& spec, SceneNode* parent, const std::string& path, Tree& tree);
    void ReadPlacement(const std::string& key, const nlohmann::json& value, SceneObject& object,
                       const std::string& display);
    void ReadComponents(const nlohmann::json& list, SceneObject& object, const std::string& display,
                        bool prefab);
    void ReadComponent(const nlohmann::json& spec, SceneObject& object, const std::string& display,
                       const std::string& field, bool prefab);

    void Resolve(const PendingReference& ref);
    SceneObject* FindTarget(const PendingReference& ref, const nlohmann::json& spec,
                            std::string& fault) const;
    SceneObject* FindRelative(SceneObject& from, const std::string& path, bool inPrefab,
                              std::string& fault) const;
    /// Points a component setting at the component of `target` the reference names or, without a
    /// name, the first one the setting accepts.
    void AssignComponent(const PendingReference& ref, SceneObject& target, const nlohmann::json& spec,
                         std::string& fault) const;
    std::string ComponentName(const std::type_info& type) const;
    std::string DisplayOf(const SceneObject& object) const;

    const ComponentRegistry& _components;
    const AssetRegistry& _kinds;
    SceneFileContent& _content;
    SceneFileErrors& _errors;
    SettingsReader _settings;
    std::vector<PendingReference> _references;
    Tree _scene;
    Tree _prefabs;
};

}  // namespace Engine
