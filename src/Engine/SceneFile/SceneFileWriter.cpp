/*
 * Walks the node tree from the roots down and turns each object into JSON, with its components
 * and, by recursion, its children. The prefab templates go through the same walk as the scene's
 * own objects. TreeWriter carries what SettingsWriter needs to write a setting: the scene, the
 * prefab scene and the asset table, the last two null when no scene file's content is kept.
 */
#include "Engine/SceneFile/SceneFileWriter.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"
#include "Engine/SceneFile/SceneAssets.h"
#include "Engine/SceneFile/detail/SettingsWriter.h"

namespace Engine {

namespace {

using nlohmann::json;

json Vector(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

struct TreeWriter {
    const Scene& scene;
    const Scene* prefabs;
    const AssetTable* assets;

    // Members left at the reader's default are left out, as a hand-written file would.
    json Object(const SceneObject& object) const {
        const SceneNode& node = object.Node();
        json out{{"name", object.Name()}};
        if (!object.ActiveSelf()) out["active"] = false;
        if (node.LocalPosition() != glm::vec3(0.0f)) out["position"] = Vector(node.LocalPosition());
        // The comparison uses the stored quaternion, but the file gets Euler angles, three numbers
        // like the other placement members.
        if (node.LocalRotation() != glm::quat(1, 0, 0, 0)) out["rotation"] = Vector(node.LocalEulerAngles());
        if (node.LocalScale() != glm::vec3(1.0f)) out["scale"] = Vector(node.LocalScale());
        if (object.Layer() != 0) out["layer"] = object.Layer();
        json components = json::array();
        // Objects and components already marked for destruction are skipped, so the text does not
        // bring them back when it is loaded.
        for (const auto& c : object.Components())
            if (!c->IsDestroying()) components.push_back(ComponentOf(*c));
        if (!components.empty()) out["components"] = std::move(components);
        json children = Objects(node.Children());
        if (!children.empty()) out["children"] = std::move(children);
        return out;
    }

    json ComponentOf(Engine::Component& component) const {
        json out{{"type", component.Type().name}};
        if (!component.Enabled()) out["enabled"] = false;
        // Each component gets a writer of its own, so Written holds the settings of this component
        // alone.
        SettingsWriter settings(scene, prefabs, assets);
        component.Reflect(settings);
        if (!settings.Written().empty()) out["settings"] = settings.Written();
        return out;
    }

    json Objects(const std::vector<SceneNode*>& nodes) const {
        json out = json::array();
        for (const SceneNode* node : nodes)
            if (!node->Object().IsDestroying()) out.push_back(Object(node->Object()));
        return out;
    }
};

}  // namespace

std::string WriteSceneFile(const Scene& scene) {
    const auto* loaded = scene.FindSystem<SceneAssets>();
    // Only the latest file's prefabs and assets are used, even if the scene holds the contents of
    // several files.
    const SceneFileContent* content = loaded ? loaded->Latest() : nullptr;
    const Scene* prefabs = content ? &content->PrefabScene() : nullptr;
    TreeWriter writer{scene, prefabs, content ? &content->Assets() : nullptr};
    json document{{"format", 1}};
    // The prefabs member is left out when there are no templates, while objects is written even as
    // an empty array.
    if (prefabs && !prefabs->RootNodes().empty()) document["prefabs"] = writer.Objects(prefabs->RootNodes());
    document["objects"] = writer.Objects(scene.RootNodes());
    return document.dump(2);
}

}  // namespace Engine
