/*
 * Runs the life of a scene: creates objects and components, calls their hooks in execution order,
 * steps physics, tasks and systems, and frees what was destroyed. Hooks may change the scene while
 * it is being walked, so new components wait for RunPendingStarts to join the hook lists, and
 * Destroy only marks and queues until ProcessDestroyQueue. The lists hold bare pointers, which
 * DestroyNow takes out before the owners free the components. While the scene is loading, added
 * components stay asleep; the end of the load wakes them together.
 */
#include "Engine/Core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameCall.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {

// Lower execution order first; ties in scene order, or against it when the scene is told to
// reverse ties (a test switch that shows nothing relies on the order of equals).
struct ByOrderThenSerial {
    bool reverseTies = false;
    bool operator()(const Component* a, const Component* b) const {
        int oa = a->Type().executionOrder, ob = b->Type().executionOrder;
        if (oa != ob) return oa < ob;
        return reverseTies ? a->SceneSerial() > b->SceneSerial() : a->SceneSerial() < b->SceneSerial();
    }
};

// Components of the objects under `root` that are active in the hierarchy (inactive subtrees are
// skipped), in depth-first scene order.
void CollectActive(SceneNode& root, std::vector<Component*>& out) {
    SceneObject& object = root.Object();
    // ActiveSelf is enough because the walk never goes below an inactive node. The ancestors of
    // the first root are not looked at, so callers start from a node already known to be active in
    // the hierarchy or from a scene root.
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    for (auto& c : object.Components()) out.push_back(c.get());
    for (auto* child : root.Children()) CollectActive(*child, out);
}

void CollectSubtree(SceneNode& root, std::vector<SceneObject*>& out) {
    out.push_back(&root.Object());
    for (auto* child : root.Children()) CollectSubtree(*child, out);
}

}  // namespace

Scene::Scene(World& world, Time& time) : _world(world), _time(time), _tasks(time) {}

Scene::~Scene() {
    // Tasks first: their frames may hold references into the objects.
    _tasks.StopOwnedBy([](const SceneObject&) { return true; });
    std::vector<SceneNode*> roots = _roots;
    for (auto* r : roots) Destroy(r->Object());
    ProcessDestroyQueue();
    // The systems go last, so they still exist while the OnDisable and OnDestroy hooks above run.
    _systems.clear();
}

SceneObject& Scene::CreateObject(std::string name, SceneNode* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    object->_serial = _nextSerial++;
    SceneObject& ref = *object;
    // `_objects` owns every object made here, child or root; `_roots` holds bare pointers to the
    // nodes without a parent.
    _objects.push_back(std::move(object));
    if (parent) {
        ref._node.AttachTo(parent);
    } else {
        _roots.push_back(&ref._node);
    }
    return ref;
}

Component* Scene::AddComponentTo(SceneObject& object, const ComponentType& type) {
    if (object.IsDestroying())
        throw InvalidOperationError("cannot add a component to an object being destroyed");
    auto component = type.create();
    Component* c = component.get();
    c->_object = &object;
    c->_type = &type;
    c->_serial = _nextSerial++;
    object._components.push_back(std::move(component));
    object.CountHearing(type, 1);
    _newBehaviours.push_back(c);
    if (type.listed) {
        _listed.push_back(c);
        _listedUnordered = true;
    }
    // On an active object of a loaded scene, Awake and OnEnable run before the caller gets the
    // component back. Start waits for the next RunPendingStarts.
    if (!IsLoading() && object.ActiveInHierarchy()) {
        c->_awoken = true;
        CallGameCode(*c, "Awake", [c] { c->Awake(); });
        // Awake may have disabled or destroyed the component or deactivated its object, so all is
        // asked again. If Awake switched it off and on, SetComponentEnabled has already called
        // Enable, and `_enabledCalled` prevents a second OnEnable.
        if (c->_enabled && !c->_enabledCalled && !c->IsDestroying() && object.ActiveInHierarchy()) Enable(*c);
    }
    return c;
}

void Scene::SetComponentEnabled(Component& c, bool enabled) {
    if (c._enabled == enabled) return;
    c._enabled = enabled;
    // Before Awake only the flag is stored; AwakeAndEnable reads it when the component wakes.
    if (IsLoading() || !c._awoken || c.IsDestroying()) return;
    if (enabled && !c._enabledCalled && c.Object().ActiveInHierarchy()) Enable(c);
    if (!enabled && c._enabledCalled) Disable(c);
}

void Scene::Enable(Component& c) {
    // Set before the hook runs, so that a component which disables itself in OnEnable still gets
    // its OnDisable.
    c._enabledCalled = true;
    RunStateChanged(c);
    // A component switched off and on before its Start is queued twice; the `_started` check in
    // RunPendingStarts drops the second entry.
    if (!c._started) _startQueue.emplace_back(&c);
    CallGameCode(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Scene::Disable(Component& c) {
    c._enabledCalled = false;
    RunStateChanged(c);
    CallGameCode(c, "OnDisable", [&c] { c.OnDisable(); });
}

// `wasActive` must be read before the change. Where the state in the hierarchy stays the same, as
// when an object is switched under an inactive parent, no hook runs.
void Scene::HierarchyChanged(SceneNode& node, bool wasActive) {
    if (IsLoading() || node.Object().IsDestroying()) return;
    bool now = node.Object().ActiveInHierarchy();
    if (now == wasActive) return;
    if (now)
        Activate(node);
    else
        Deactivate(node);
}

void Scene::Activate(SceneNode& root) {
    std::vector<Component*> list;
    CollectActive(root, list);
    AwakeAndEnable(list);
}

void Scene::AwakeAndEnable(std::vector<Component*> list) {
    std::stable_sort(list.begin(), list.end(), ByOrderThenSerial{_reverseTies});
    // A Ref reads as null once its target is gone, so a component freed by an earlier hook is
    // skipped instead of followed.
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    // All Awake calls come before all OnEnable calls. A hook may switch, destroy or deactivate
    // other components: every call checks again.
    for (auto& r : refs) {
        Component* c = r.Get();
        if (c && !c->_awoken && !c->IsDestroying() && c->Object().ActiveInHierarchy()) {
            c->_awoken = true;
            CallGameCode(*c, "Awake", [c] { c->Awake(); });
        }
    }
    for (auto& r : refs) {
        Component* c = r.Get();
        if (c && c->_awoken && c->_enabled && !c->_enabledCalled && !c->IsDestroying() &&
            c->Object().ActiveInHierarchy())
            Enable(*c);
    }
}

void Scene::Deactivate(SceneNode& root) {
    std::vector<SceneObject*> objects;
    // The state has already changed by now, so CollectActive would find nothing here. The whole
    // subtree is taken, and `_enabledCalled` tells which components are owed an OnDisable.
    CollectSubtree(root, objects);
    std::vector<Ref<Component>> refs;
    for (auto* o : objects)
        for (auto& c : o->Components())
            if (c->_enabledCalled) refs.emplace_back(c.get());
    // An OnDisable may activate the tree again; components that are active once more are then left
    // enabled.
    for (auto& r : refs)
        if (Component* c = r.Get(); c && c->_enabledCalled && !c->Object().ActiveInHierarchy()) Disable(*c);
    _tasks.StopOwnedBy([](const SceneObject& o) { return !o.ActiveInHierarchy() || o.IsDestroying(); });
}

void Scene::FinishLoading() {
    if (_suspended == 0) return;
    // Loads nest: with two open, the first finish takes the count from 2 to 1 and wakes nothing,
    // and the second takes it to 0 and wakes the scene.
    if (--_suspended > 0) return;
    std::vector<Component*> list;
    std::vector<SceneNode*> roots = _roots;
    for (auto* r : roots) CollectActive(*r, list);
    AwakeAndEnable(std::move(list));
    RunPendingStarts();
}

void Scene::RunPendingStarts() {
    if (!_newBehaviours.empty()) {
        std::sort(_newBehaviours.begin(), _newBehaviours.end(), ByOrderThenSerial{_reverseTies});
        std::vector<Component*> merged;
        merged.reserve(_behaviours.size() + _newBehaviours.size());
        // `_behaviours` is already in order, so only the newcomers are sorted and one linear merge
        // does the rest. Execution orders -5, 0, 10 merged with 0, 3 give -5, 0, 0, 3, 10, the two
        // zeros placed by serial.
        std::merge(_behaviours.begin(), _behaviours.end(), _newBehaviours.begin(), _newBehaviours.end(),
                   std::back_inserter(merged), ByOrderThenSerial{_reverseTies});
        _behaviours.swap(merged);
        _newBehaviours.clear();
        ListHooks();
    }
    // A Start may enable or add components, which queue up again and are started in a further
    // round of this same call. Those added join the hook lists only at the next call.
    while (!_startQueue.empty()) {
        auto batch = std::move(_startQueue);
        _startQueue.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [this](const Ref<Component>& a, const Ref<Component>& b) {
                             Component *ca = a.Get(), *cb = b.Get();
                             // Dead references go to the back and count as equal to one another,
                             // which keeps this a valid ordering for the sort.
                             if (!ca || !cb) return ca != nullptr && cb == nullptr;
                             return ByOrderThenSerial{_reverseTies}(ca, cb);
                         });
        for (auto& r : batch) {
            Component* c = r.Get();
            // A component disabled before its turn is dropped here; since `_started` is still
            // false, the next Enable queues it again.
            if (c && c->_enabledCalled && !c->_started && !c->IsDestroying()) {
                c->_started = true;
                RunStateChanged(*c);
                CallGameCode(*c, "Start", [c] { c->Start(); });
            }
        }
    }
}

// Filters `_behaviours` in its order, so each hook list comes out sorted. The raised change counts
// make ForEachBehaviour discard its stored indexes, which belong to the old lists.
void Scene::ListHooks() {
    for (HookList* hooks : {&_updaters, &_fixedUpdaters, &_lateUpdaters}) {
        hooks->all.clear();
        ++hooks->changes;
    }
    for (Component* c : _behaviours) {
        if (c->_type->update) _updaters.all.push_back(c);
        if (c->_type->fixedUpdate) _fixedUpdaters.all.push_back(c);
        if (c->_type->lateUpdate) _lateUpdaters.all.push_back(c);
    }
}

// Must follow each change to a component's `_enabledCalled`, `_started` or `_destroying`, as
// ForEachBehaviour otherwise goes on using a stale list of running components.
void Scene::RunStateChanged(const Component& c) {
    if (c._type->update) ++_updaters.changes;
    if (c._type->fixedUpdate) ++_fixedUpdaters.changes;
    if (c._type->lateUpdate) ++_lateUpdaters.changes;
}

template <typename F>
void Scene::ForEachBehaviour(HookList& hooks, F&& f) {
    // The list does not change during the walk: new components join at the next frame's start and
    // destroyed ones leave at the frame's end.
    const std::vector<Component*>& list = hooks.all;
    const bool passesIdle = hooks.passesIdle;
    const auto runs = [passesIdle](const Component* c) {
        return c->_enabledCalled && c->_started && !c->_destroying && !(passesIdle && c->_updateIdle);
    };
    // `running` holds indexes into `all` and is good only while `runningAt` equals `changes`; a
    // frame in which nothing started or stopped reuses it.
    if (hooks.runningAt != hooks.changes) {
        hooks.running.clear();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (runs(list[i])) hooks.running.push_back(i);
        hooks.runningAt = hooks.changes;
    }
    // While no component of the list starts or stops running, those that ran as the walk began are
    // exactly the ones a look at every entry would find. Once a hook changes that, the rest of the
    // list is looked at entry by entry, as it then finds it.
    const std::uint64_t changes = hooks.changes;
    const std::size_t n = list.size();
    for (std::size_t k = 0; k < hooks.running.size(); ++k) {
        std::size_t i = hooks.running[k];
        f(*list[i]);
        // With running entries 0, 2 and 5, a change made by the hook of entry 2 sends the walk on
        // through 3, 4, 5 and up, each tested afresh. The stored indexes are left to be rebuilt by
        // the next walk.
        if (hooks.changes == changes) continue;
        for (++i; i < n; ++i)
            if (Component* c = list[i]; runs(c)) f(*c);
        return;
    }
}

void Scene::Frame(float dt) {
    if (IsLoading()) {
        // However many loads are open, the count is set to 1 so that the finish below really ends
        // them before the frame runs.
        _suspended = 1;
        FinishLoading();
    }
    _time._frameCount++;
    _time._deltaTime = dt;
    _time._elapsed += dt;

    RunPendingStarts();

    _time._fixedAccumulator += dt;
    int steps = 0;
    // The tolerance absorbs rounding in the sum: with a step of 0.02, an accumulator at 0.01999995
    // still steps now, and the tiny negative rest carries over.
    while (_time._fixedAccumulator + 1e-7 >= _time._fixedDeltaTime) {
        _time._fixedAccumulator -= _time._fixedDeltaTime;
        // With a cap of 3, say, three steps run, and the fourth pass throws the remaining time
        // away, so a slow frame does not burden the next with its backlog.
        if (steps++ >= MaxPhysicsStepsPerFrame) {
            _time._fixedAccumulator = 0.0;
            break;
        }
        PhysicsStep();
    }

    ForEachBehaviour(_updaters, [](Component& c) { CallGameCode(c, "Update", [&c] { c.Update(); }); });
    _tasks.ResumeFrame();
    // Walked by index because a system may add another one during its update, and the insertion
    // can move the vector's storage.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->FrameUpdate(dt);
    ForEachBehaviour(_lateUpdaters,
                     [](Component& c) { CallGameCode(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->LateFrame(dt);
    // Comes last, so what was destroyed during the frame stays in memory through the late hooks
    // and systems.
    ProcessDestroyQueue();
}

void Scene::PhysicsStep() {
    _time._inPhysicsStep = true;
    _time._physicsSteps++;
    ForEachBehaviour(_fixedUpdaters,
                     [](Component& c) { CallGameCode(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
    _tasks.ResumePhysicsStep();
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->PhysicsStep(_time._fixedDeltaTime);
    _time._inPhysicsStep = false;
}

void Scene::Destroy(SceneObject& object) {
    if (object._destroying) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(object._node, subtree);
    // The whole subtree is marked at once, but only its top is queued; DestroyNow collects the
    // rest from there. The components get no mark of their own, so their frame hooks go on until
    // the queue is processed.
    for (auto* o : subtree) o->_destroying = true;
    _destroyObjects.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    RunStateChanged(component);
    _destroyComponents.emplace_back(&component);
}

void Scene::ProcessDestroyQueue() {
    // OnDisable and OnDestroy may destroy more: go on until nothing is queued. Each round frees
    // its whole batch with one pass over the scene's lists, so tearing down a scene stays linear.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // The batch is moved out first, since the hooks below may add to the queue while it is
        // walked.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        std::vector<Component*> gone;
        for (auto& r : components) {
            Component* c = r.Get();
            if (!c || c->Object()._destroying) continue;  // goes with its object
            if (c->_enabledCalled) Disable(*c);
            if (c->_awoken) CallGameCode(*c, "OnDestroy", [c] { c->OnDestroy(); });
            if (!c->_freeing) gone.push_back(c);
            c->_freeing = true;
        }
        // Taken only after the component hooks, so objects those hooks destroy go in this same
        // round.
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        std::vector<SceneObject*> roots;
        for (auto& r : objects)
            if (SceneObject* o = r.Get()) roots.push_back(o);
        DestroyNow(roots, gone);
    }
}

// All OnDisable calls come before all OnDestroy calls, and both before anything is unlinked, so
// the hooks still see the whole tree. Tasks are stopped next, while their owners are still in
// memory.
void Scene::DestroyNow(const std::vector<SceneObject*>& roots, std::vector<Component*>& gone) {
    std::vector<SceneObject*> dying;
    for (auto* root : roots) CollectSubtree(root->_node, dying);
    std::vector<Ref<Component>> all;
    for (auto* o : dying)
        for (auto& c : o->_components) all.emplace_back(c.get());
    for (auto& r : all)
        if (Component* c = r.Get(); c && c->_enabledCalled) Disable(*c);
    for (auto& r : all)
        if (Component* c = r.Get(); c && c->_awoken) {
            // A child destroyed before its parent in one round is both a root of its own and part
            // of the parent's subtree, so its components are listed twice. Clearing the flag keeps
            // the second pass from calling OnDestroy again.
            c->_awoken = false;
            CallGameCode(*c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    if (!dying.empty()) _tasks.StopOwnedBy([](const SceneObject& o) { return o.IsDestroying(); });

    // Marked rather than looked up in a set: the scene's lists are long, and a bill or a box is
    // destroyed every few frames. Nothing marked outlives this call.
    for (auto* o : dying) {
        o->_freeing = true;
        for (auto& c : o->_components) {
            if (!c->_freeing) gone.push_back(c.get());
            c->_freeing = true;
        }
    }
    auto isGone = [](const Component* c) { return c->_freeing; };
    std::erase_if(_listed, isGone);
    std::erase_if(_behaviours, isGone);
    std::erase_if(_newBehaviours, isGone);
    for (HookList* hooks : {&_updaters, &_fixedUpdaters, &_lateUpdaters}) {
        std::erase_if(hooks->all, isGone);
        ++hooks->changes;
    }
    for (auto* c : gone) {
        if (c->Object()._destroying) continue;  // freed with its object below
        // Takes back the count AddComponentTo added. It must come before the erase, which frees
        // `c`.
        c->Object().CountHearing(c->Type(), -1);
        auto& list = c->Object()._components;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }

    std::unordered_set<const SceneNode*> detachedRoots;
    for (auto* root : roots) {
        // Only the tops need unlinking from what survives: from the parent's children, or from
        // `_roots`. Roots are gathered in a set so that a single pass removes them all.
        if (root->_node._parent) {
            std::erase(root->_node._parent->_children, &root->_node);
            root->_node._parent = nullptr;
        } else {
            detachedRoots.insert(&root->_node);
        }
    }
    std::erase_if(_roots, [&detachedRoots](SceneNode* n) { return detachedRoots.contains(n); });

    // Components go before their objects, children before parents.
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) (*it)->_components.clear();
    std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& o) { return o->_freeing; });
}

void Scene::Clear() {
    std::vector<SceneNode*> roots = _roots;
    // Only roots are asked, so a surviving root keeps its whole tree, and children of any other
    // root go with it.
    for (auto* r : roots)
        if (!r->Object().SurvivesSceneLoad()) Destroy(r->Object());
    ProcessDestroyQueue();
}

void Scene::Reparent(SceneNode& node, SceneNode* parent, bool keepWorld) {
    bool was = node.Object().ActiveInHierarchy();
    // World placement is read before AttachTo, because afterwards the same local values would be
    // taken relative to the new parent.
    glm::vec3 position = node.Position();
    glm::quat rotation = node.Rotation();
    glm::vec3 scale = node.LossyScale();
    // `_roots` holds parentless nodes only, so the node leaves it while its old parent can still
    // be read. A root that is again given no parent moves to the end.
    if (!node._parent) std::erase(_roots, &node);
    node.AttachTo(parent);
    if (!parent) _roots.push_back(&node);
    if (keepWorld) {
        node.SetPosition(position);
        node.SetRotation(rotation);
        // Divides by the size of the parent's scale and puts its sign back: a world scale of 2
        // under -4 becomes 2 / 4 * -1 = -0.5, and -0.5 * -4 is 2 again. A parent axis of zero
        // gives 0 instead of a division by zero.
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        node.SetLocalScale(scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                           glm::sign(parentScale));
    }
    Moved(node);
    HierarchyChanged(node, was);
}

void Scene::Moved(const SceneNode& node) {
    // Once the list is flagged, or while it is empty, a move cannot make matters worse, so the
    // subtree walk is spared.
    if (_listedUnordered || _listed.empty()) return;
    auto holdsListed = [](const SceneNode& n, auto& self) -> bool {
        for (auto& c : n.Object().Components())
            if (c->Type().listed) return true;
        for (auto* child : n.Children())
            if (self(*child, self)) return true;
        return false;
    };
    _listedUnordered = holdsListed(node, holdsListed);
}

// Sorts only when something flagged the order as lost. The reference is to the scene's own list,
// so adding or freeing a listed component changes it under a caller that is walking it.
const std::vector<Component*>& Scene::Listed() const {
    if (!_listedUnordered) return _listed;
    // Scene order, depth first: an object's components come before its children. A component's key
    // is its component index, then 0, then its node's sibling index + 1 on each level up to the
    // root, read backwards.
    std::vector<std::pair<std::vector<std::size_t>, Component*>> keyed;
    keyed.reserve(_listed.size());
    for (Component* c : _listed) {
        const auto& own = c->Object().Components();
        // Component 1 on the second child of the first root gets the key 1, 2, 0, 1; component 0
        // on that object's first child gets 1, 2, 1, 0. They differ first at the third number,
        // where 0 puts the object's own component ahead; the + 1 on sibling indexes keeps that 0
        // unique.
        std::vector<std::size_t> key{
            static_cast<std::size_t>(
                std::find_if(own.begin(), own.end(), [c](const auto& p) { return p.get() == c; }) -
                own.begin()),
            0};
        for (const SceneNode* n = &c->Node(); n; n = n->Parent()) key.push_back(n->SiblingIndex() + 1);
        std::reverse(key.begin(), key.end());
        keyed.emplace_back(std::move(key), c);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) _listed[i] = keyed[i].second;
    _listedUnordered = false;
    return _listed;
}

SceneObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    auto first = path.substr(0, slash);
    for (auto* root : _roots) {
        if (root->Object().Name() != first) continue;
        if (slash == std::string_view::npos) return &root->Object();
        // Root names may repeat, so a miss under one root goes on to the next: "A/B" is found even
        // if only the second root named A has a B.
        if (auto* n = root->Find(path.substr(slash + 1))) return &n->Object();
    }
    return nullptr;
}

SceneObject* Scene::FindByName(std::string_view name) const {
    // Objects stand in order of creation, so among equal names the oldest active one is returned.
    for (auto& o : _objects)
        if (o->Name() == name && o->ActiveInHierarchy() && !o->IsDestroying()) return o.get();
    return nullptr;
}

void Scene::AddSystem(std::type_index type, std::unique_ptr<SceneSystem> system) {
    SceneSystem* raw = system.get();
    auto at =
        std::upper_bound(_systems.begin(), _systems.end(), raw->Order(),
                         [](int order, const std::unique_ptr<SceneSystem>& s) { return order < s->Order(); });
    _systems.insert(at, std::move(system));
    _systemsByType[type] = raw;
}

}  // namespace Engine
