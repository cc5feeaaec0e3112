// Scene::Instantiate: copies of object trees with their settings.
#include "Engine/Core/Scene.h"
#include "Engine/Core/SettingsCopier.h"

namespace Engine {

// First of two passes: builds the objects and components and records each source and its copy in
// `remap`. Settings wait until the tree is complete, so that CopySettings gets a table with every
// pair in it.
SceneObject& Scene::CloneTree(const SceneObject& source, SceneNode* parent, RemapTable& remap,
                              const SceneNode* top) {
    SceneObject& copy = CreateObject(source.Name(), parent);
    if (!top) top = &copy._node;
    copy._activeSelf = source._activeSelf;
    copy._layer = source._layer;
    copy._node.SetLocalPosition(source._node.LocalPosition());
    copy._node.SetLocalRotation(source._node.LocalRotation());
    copy._node.SetLocalScale(source._node.LocalScale());
    remap[&source] = &copy;
    for (auto& c : source._components) {
        if (c->_destroying) continue;
        Component* made = AddComponentTo(copy, c->Type());
        made->_enabled = c->_enabled;
        remap[c.get()] = made;
    }
    // When `parent` lies inside the source, the new copy is by now one of the children walked
    // here. Skipping `top` keeps the copy from being copied into itself without end.
    for (auto* child : source._node.Children())
        if (child != top && !child->Object().IsDestroying())
            CloneTree(child->Object(), &copy._node, remap, top);
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& source, SceneNode* parent) {
    return InstantiateAt(source, parent, nullptr);
}

SceneObject& Scene::Instantiate(const SceneObject& source, glm::vec3 position, glm::quat rotation,
                                SceneNode* parent) {
    const std::pair<glm::vec3, glm::quat> placement{position, rotation};
    return InstantiateAt(source, parent, &placement);
}

SceneObject& Scene::InstantiateAt(const SceneObject& source, SceneNode* parent,
                                  const std::pair<glm::vec3, glm::quat>* placement) {
    RemapTable remap;
    BeginLoading();  // no hook runs on a half-made copy
    SceneObject& copy = CloneTree(source, parent, remap);
    if (placement) {
        copy._node.SetPosition(placement->first);
        copy._node.SetRotation(placement->second);
    }
    // The table holds objects as well as components; the cast lets only the components through.
    for (auto& [from, to] : remap)
        if (auto* c = dynamic_cast<Component*>(to))
            CopySettings(*const_cast<Component*>(static_cast<const Component*>(from)), *c, remap);
    // FinishLoading would wake the whole scene, so the count is lowered by hand and only the copy
    // is activated. Inside an outer load nothing runs yet.
    --_suspended;
    if (!IsLoading() && copy.ActiveInHierarchy()) Activate(copy._node);
    return copy;
}

}  // namespace Engine
