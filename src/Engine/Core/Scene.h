#pragma once
// The running scene: it owns its objects, drives their components through the lifecycle and the
// frame loop, runs their tasks, and owns the scene systems.
//
// One frame:
//   1. Start every component enabled since the last frame (until none is pending).
//   2. Fixed 0.02 s physics steps, as many as the elapsed time needs: FixedUpdate, tasks waiting for
//      a step, then the systems' PhysicsStep (bodies and agents move, overlaps are reported).
//   3. Update.  4. Tasks waiting for a frame, seconds or a condition.  5. Systems' FrameUpdate
//      (tweens).  6. LateUpdate, systems' LateFrame, then deferred destruction.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/SceneSystem.h"
#include "Engine/Core/TaskScheduler.h"

namespace Engine {

class World;
class Time;

class Scene {
public:
    /// Most physics steps one frame may run; a longer frame drops the rest (no spiral of death).
    static constexpr int MaxPhysicsStepsPerFrame = 8;

    Scene(World& world, Time& time);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    World& GetWorld() const { return _world; }
    const Time& GetTime() const { return _time; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    SceneObject& CreateObject(std::string name, SceneNode* parent = nullptr);
    /// Destroys the object and its descendants at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Objects or components wait to be destroyed at the frame's end.
    bool DestroyPending() const { return !_destroyObjects.empty() || !_destroyComponents.empty(); }
    /// Copies `source` with all its descendants, components and settings; references that point
    /// inside the copied tree point at the copy's counterparts. The copy keeps the source's local
    /// placement under `parent`.
    SceneObject& Instantiate(const SceneObject& source, SceneNode* parent = nullptr);
    /// The same, placed at a world position and rotation.
    SceneObject& Instantiate(const SceneObject& source, glm::vec3 position, glm::quat rotation,
                             SceneNode* parent = nullptr);

    /// An object by its path from the root ("/Prison/Shower" or "Prison/Shower"), active or not.
    SceneObject* Find(std::string_view path) const;
    /// The first active object with this name, at any depth.
    SceneObject* FindByName(std::string_view name) const;
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto* root : _roots)
            if (auto* t = root->Object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* root : _roots)
            for (auto* t : root->Object().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    /// FindComponents<T>() for a listed type (see ComponentType.h), without walking the scene: the
    /// same components in the same order.
    template <ListedComponent T>
    std::vector<T*> FindListed() const {
        std::vector<T*> out;
        for (Component* c : Listed())
            if (auto* t = ListedAs<T>(c); t && !c->_destroying && c->Object().ActiveInHierarchy())
                out.push_back(t);
        return out;
    }
    /// `c` as a T (const or not), or null, as the listed components are looked at: several types
    /// in one list, asked every frame. A final type has nothing derived from it, so comparing the
    /// exact type is enough, and far cheaper than a cast through the hierarchy.
    template <typename T, typename C>
    static T* ListedAs(C* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    /// Every component of a listed type, on active objects or not, in scene order (depth first).
    const std::vector<Component*>& Listed() const;
    const std::vector<SceneNode*>& RootNodes() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }

    /// While loading, lifecycle hooks wait; FinishLoading runs Awake for all, then OnEnable for
    /// all, then Start for all, each pass in execution order.
    void BeginLoading() { ++_suspended; }
    /// Runs components of the same execution order against scene order in every lifecycle pass and
    /// frame. For tests that show a behaviour does not rest on the order of equals; set it before
    /// the scene is built.
    void SetReverseTies(bool on) { _reverseTies = on; }
    void FinishLoading();
    bool IsLoading() const { return _suspended > 0; }

    /// Runs one frame of `dt` seconds.
    void Frame(float dt);
    /// Destroys every root object not marked to survive a load, at once.
    void Clear();

    TaskScheduler& Tasks() { return _tasks; }
    template <typename T>
    T& System() {
        auto it = _systemsByType.find(typeid(T));
        if (it != _systemsByType.end()) return static_cast<T&>(*it->second);
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        AddSystem(typeid(T), std::move(system));
        return ref;
    }
    template <typename T>
    T* FindSystem() const {
        auto it = _systemsByType.find(typeid(T));
        return it == _systemsByType.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    friend class SceneObject;
    friend class SceneNode;
    friend class Component;

    Component* AddComponentTo(SceneObject& object, const ComponentType& type);
    void SetComponentEnabled(Component& component, bool enabled);
    void HierarchyChanged(SceneNode& node, bool wasActive);
    void Reparent(SceneNode& node, SceneNode* parent, bool keepWorld);
    /// `node` moved among the scene's nodes: the listed components under it may be out of order.
    void Moved(const SceneNode& node);
    std::vector<SceneNode*>& MutableRootNodes() { return _roots; }

    void Activate(SceneNode& root);
    void AwakeAndEnable(std::vector<Component*> list);
    void Deactivate(SceneNode& root);
    void Enable(Component& c);
    void Disable(Component& c);
    void RunPendingStarts();
    void PhysicsStep();
    void ProcessDestroyQueue();
    /// Frees `roots` with their subtrees, and `gone` (components destroyed alone, each marked
    /// `_freeing`) with them.
    void DestroyNow(const std::vector<SceneObject*>& roots, std::vector<Component*>& gone);
    void AddSystem(std::type_index type, std::unique_ptr<SceneSystem> system);
    /// `top` is the copy's own top (none for the top itself): copied under itself, the source holds
    /// the copy being made, which is not copied again.
    SceneObject& CloneTree(const SceneObject& source, SceneNode* parent,
                           std::unordered_map<const Tracked*, Tracked*>& remap,
                           const SceneNode* top = nullptr);
    SceneObject& InstantiateAt(const SceneObject& source, SceneNode* parent,
                               const std::pair<glm::vec3, glm::quat>* placement);
    /// The components of `_behaviours` whose type declares one hook, in the same order, and the
    /// places in it of those that run (enabled, started, not being destroyed, and for Update not
    /// idle) as last looked at.
    /// Most components of a grown prison sit on objects not yet bought, and most of the rest run
    /// frame after frame: the frame loop need not look at every entry each time.
    struct HookList {
        explicit HookList(bool idle = false) : passesIdle(idle) {}
        /// Passes components that set their Update idle by (the Update list alone).
        bool passesIdle;
        std::vector<Component*> all;
        std::vector<std::size_t> running;
        /// Grows whenever a component of `all` may have started or stopped running, or `all` changed.
        std::uint64_t changes = 1;
        /// The count of changes `running` was taken at.
        std::uint64_t runningAt = 0;
    };
    template <typename F>
    void ForEachBehaviour(HookList& hooks, F&& f);
    /// `c` may have started or stopped running: the lists of the hooks its type declares look again.
    void RunStateChanged(const Component& c);
    /// Sorts `_behaviours` out into the lists of each hook again.
    void ListHooks();

    World& _world;
    Time& _time;
    std::string _name;
    int _suspended = 0;
    bool _reverseTies = false;
    std::uint64_t _nextSerial = 1;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneNode*> _roots;
    // The components of listed types; in scene order unless `_listedUnordered`.
    mutable std::vector<Component*> _listed;
    mutable bool _listedUnordered = false;
    std::vector<Component*> _behaviours;  // every live component, by execution order, then serial
    // The part of `_behaviours` whose type declares each hook, in the same order.
    HookList _updaters{true}, _fixedUpdaters, _lateUpdaters;
    std::vector<Component*> _newBehaviours;
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<SceneObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    TaskScheduler _tasks;
    std::vector<std::unique_ptr<SceneSystem>> _systems;
    std::unordered_map<std::type_index, SceneSystem*> _systemsByType;
};

}  // namespace Engine
