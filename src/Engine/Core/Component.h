#pragma once
// A behaviour attached to a scene object. The frame loop calls its lifecycle hooks:
//   Awake      once, the first time its object is active in the hierarchy
//   OnEnable   each time it becomes active and enabled; OnDisable when it stops being so
//   Start      once, before its first frame
//   Update / FixedUpdate / LateUpdate   each frame / each physics step / after all per-frame work
//   OnDestroy  when it (or its object) is destroyed, if it was ever awake
//   OnVolumeEnter / Stay / Exit  when a volume of its object overlaps another
// A component declares its settings once in `Reflect`, and may set its execution order and its
// scene-file name as static members (see ComponentType.h).
#include <functional>
#include <vector>

#include "Engine/Core/Reflect.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Task.h"

namespace Engine {

class Scene;
class World;
class Time;
class Random;
class Volume;
struct ComponentType;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnVolumeEnter(Volume& /*other*/) {}
    virtual void OnVolumeStay(Volume& /*other*/) {}
    virtual void OnVolumeExit(Volume& /*other*/) {}

    /// Lists the component's settings (see Reflect.h).
    virtual void Reflect(Reflector& /*r*/) {}

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable: the object is active in the hierarchy and the component enabled.
    bool IsActiveAndEnabled() const { return _enabledCalled; }
    bool IsDestroying() const { return _destroying || _object->IsDestroying(); }

    SceneObject& Object() const { return *_object; }
    SceneNode& Node() const { return _object->Node(); }
    Scene& GetScene() const { return _object->OwnerScene(); }
    World& GetWorld() const;
    const Time& GetTime() const;
    Random& GetRandom() const;
    const ComponentType& Type() const { return *_type; }
    /// Creation order within the scene; breaks ties of execution order.
    std::uint64_t SceneSerial() const { return _serial; }

    template <typename T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        return _object->GetComponents<T>();
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return _object->GetComponentInChildren<T>(includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }

    /// Starts a resumable task owned by this component's object; it runs at once up to its first wait.
    TaskHandle StartTask(Task task);
    /// Calls `action` once after `delay` seconds of game time (a task: it ends with the object).
    TaskHandle Invoke(float delay, std::function<void()> action);
    /// Calls `action` after `delay` and then every `period` seconds.
    TaskHandle InvokeRepeating(float delay, float period, std::function<void()> action);

protected:
    /// While set, the frame loop passes this component's Update by: for one whose Update has
    /// nothing to do until something else happens to it (which then clears the flag). The other
    /// hooks run as ever.
    void SetUpdateIdle(bool idle);

private:
    friend class Scene;
    friend class SceneObject;

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::uint64_t _serial = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;
    bool _started = false;
    bool _destroying = false;
    bool _freeing = false;  // in the batch the scene is freeing now
    bool _updateIdle = false;
};

}  // namespace Engine
