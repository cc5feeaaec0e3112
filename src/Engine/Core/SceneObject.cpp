/*
 * Answers questions about an object by walking from its node up through the parents, and hands
 * work that concerns the whole scene, making components and reacting to activity changes, to the
 * owning Scene.
 */
#include "Engine/Core/SceneObject.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scene.h"

namespace Engine {

const std::shared_ptr<TrackedControl>& ControlOf(const Tracked* target) { return target->Control(); }

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _node(*this) {}

// Defaulted here because destroying the component list needs the full Component type, which the
// header only forward-declares.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    std::string path;
    // Each ancestor goes in front, so "/Trigger" becomes "/Shower/Trigger".
    for (const SceneNode* n = &_node; n; n = n->Parent()) path = "/" + n->Object().Name() + path;
    return path;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneNode* n = &_node; n; n = n->Parent())
        if (!n->Object()._activeSelf) return false;
    return true;
}

void SceneObject::CountHearing(const ComponentType& type, int change) {
    if (type.volumeEnter) _volumeHearers.enter += change;
    if (type.volumeStay) _volumeHearers.stay += change;
    if (type.volumeExit) _volumeHearers.exit += change;
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    // Read before the flag changes, since afterwards the walk would give the new state and the old
    // one would be lost.
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    _scene->HierarchyChanged(_node, was);
}

void SceneObject::DontDestroyOnLoad() {
    if (_node.Parent()) _node.SetParent(nullptr);
    _survivesLoad = true;
}

Component* SceneObject::AddComponent(const ComponentType& type) { return _scene->AddComponentTo(*this, type); }

bool SceneObject::IsGone(const Component& c) { return c._destroying; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount)
        throw ArgumentOutOfRangeError("layer", "a render layer runs from 0 to 31");
    _layer = layer;
}

}  // namespace Engine
