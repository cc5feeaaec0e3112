#pragma once
// An object of the scene: a name, an active flag, a render layer, a scene node and the components
// it carries.
// Objects are made and destroyed through their Scene; components only through AddComponent.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/ComponentType.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Core/Tracked.h"

namespace Engine {

class Scene;
class Component;

class SceneObject : public Tracked {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The path from the scene root, "/Prison/Shower/Trigger".
    std::string Path() const;

    /// Render layers run from 0 to LayerCount - 1.
    static constexpr int LayerCount = 32;
    /// The render layer (0 unless set): cameras draw the object when their culling mask has bit
    /// `Layer()` set. Each object has its own; children do not take their parent's.
    int Layer() const { return _layer; }
    /// Throws `ArgumentOutOfRangeError` ("layer") outside 0 to 31.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    /// Switches the object; components of the objects that change state get OnEnable/OnDisable
    /// (and Awake first, the first time), and tasks of objects that go inactive end.
    void SetActive(bool active);
    bool IsDestroying() const { return _destroying; }
    /// Keeps the object (a root) when another scene is loaded.
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const { return _survivesLoad; }

    SceneNode& Node() { return _node; }
    const SceneNode& Node() const { return _node; }
    Scene& OwnerScene() const { return *_scene; }

    template <typename T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(ComponentType::Of<T>()));
    }
    Component* AddComponent(const ComponentType& type);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = As<T>(c.get()); t && !IsGone(*c)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = As<T>(c.get()); t && !IsGone(*c)) out.push_back(t);
        return out;
    }
    /// `c` as a T, or null. A final type has nothing derived from it, and every component is made
    /// from the ComponentType of its own class, so comparing that type is the whole test: far
    /// cheaper than a cast through the hierarchy, and triggers ask it of every body inside each step.
    template <typename T, typename C>
    static T* As(C* c) {
        if constexpr (std::is_final_v<T>)
            return &c->Type() == &ComponentType::Of<std::remove_cv_t<T>>() ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    /// Searches this object, then its descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : _node.Children())
            if (auto* t = child->Object().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneNode* n = &_node; n; n = n->Parent())
            if (auto* t = n->Object().template GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// How many of the components have a type that declares each volume report hook (see
    /// ComponentType), kept as components come and go: the physics passes by an object that has
    /// nothing to hear without looking at its components.
    struct VolumeHearers {
        int enter = 0;
        int stay = 0;
        int exit = 0;
    };
    const VolumeHearers& VolumeHearing() const { return _volumeHearers; }

private:
    friend class Scene;
    static bool IsGone(const Component& c);
    void CountHearing(const ComponentType& type, int change);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : _node.Children()) child->Object().CollectInChildren(out, includeInactive);
    }

    Scene* _scene;
    std::string _name;
    SceneNode _node;
    std::vector<std::unique_ptr<Component>> _components;
    VolumeHearers _volumeHearers;
    std::uint64_t _serial = 0;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
    bool _freeing = false;  // in the batch the scene is freeing now
    bool _survivesLoad = false;
};

}  // namespace Engine
