#pragma once
// A volume that tracks every body carrying a component of type T (a stack presenter, the money
// holder) and reports it entering, staying and leaving.
//
// The game's design calls this `Trigger<T>`; C++ cannot give a class and a class template one name
// in one namespace, and `Trigger` (the one-occupant volume) is the name more code uses, so the
// template is `TriggerOf<T>`. Its concrete kinds keep their names: StackPresenterTrigger,
// SoftCurrencyHolderTrigger.
#include <cstddef>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Volume.h"

namespace Brenvik::IdleGame {

/// Bodies count when their own object (not a parent or child) carries a T; the others are ignored.
/// The physics system sends no exit for a volume switched off or deactivated inside, so each frame
/// the entries are checked: one whose volume is switched off is reported as leaving, one whose
/// volume or T was destroyed is dropped without an event. Deactivating the trigger's own object (or
/// disabling this component) forgets the bodies inside without an event; they enter afresh when it
/// is back, as a body still inside whose stay arrives unannounced counts as entering then.
template <typename T>
class TriggerOf : public Engine::Component {
public:
    /// A body carrying a T entered.
    Engine::Event<T*> Enter;
    /// It is still inside (each physics step).
    Engine::Event<T*> Stay;
    /// It left, its volume was switched off, or the trigger was disabled with it inside.
    Engine::Event<T*> Exit;

    /// A body inside: its volume and its T, in order of entry. A body whose volume entered twice has
    /// two entries.
    struct Entry {
        Engine::Ref<Engine::Volume> volume;
        Engine::Ref<T> carrier;
    };
    const std::vector<Entry>& EnteredObjects() const { return _enteredObjects; }

    /// Switches the own volume on; bodies already inside register through fresh enter reports.
    void Enable() {
        if (_collider) _collider->SetEnabled(true);
    }
    /// Switches the own volume off and reports every body inside as having left, in entry order
    /// (`OnExit` is not called for them).
    void Disable() {
        if (_collider) _collider->SetEnabled(false);
        const std::vector<Entry> inside = std::move(_enteredObjects);
        _enteredObjects.clear();
        Track();
        // A body destroyed since the last frame has not been dropped yet; it leaves silently here too.
        for (const Entry& entry : inside)
            if (T* carrier = entry.carrier.Get()) Exit.Invoke(carrier);
    }

    void Awake() override {
        _collider = GetComponent<Engine::Volume>();
        if (_collider) _collider->SetTrigger(true);
        Track();
    }

    void OnVolumeEnter(Engine::Volume& other) override {
        T* carrier = other.Object().template GetComponent<T>();
        if (!carrier) return;
        _enteredObjects.push_back({&other, carrier});
        Track();
        Enter.Invoke(carrier);
        OnEnter(carrier);
    }

    void OnVolumeStay(Engine::Volume& other) override {
        T* carrier = KeptCarrier(other);
        if (!carrier) carrier = other.Object().template GetComponent<T>();
        if (!carrier) return;
        // Only this component was off while its volume stayed on: the body never had its enter.
        if (!Knows(other)) return OnVolumeEnter(other);
        Stay.Invoke(carrier);
        OnStay(carrier);
    }

    void OnVolumeExit(Engine::Volume& other) override { Leave(other); }

    // The physics sends no exits for a switched-off trigger, so what is kept now would turn into
    // second entries of the same bodies later.
    void OnDisable() override {
        _enteredObjects.clear();
        Track();
    }

    void Update() override {
        // Backwards, as entries leave on the way; an Exit handler may even empty the list.
        for (std::size_t i = _enteredObjects.size(); i-- > 0;) {
            if (i >= _enteredObjects.size()) {
                i = _enteredObjects.size();
                continue;
            }
            const Entry entry = _enteredObjects[i];
            if (entry.volume && entry.carrier && entry.volume->IsActiveAndEnabled()) continue;
            _enteredObjects.erase(_enteredObjects.begin() + static_cast<std::ptrdiff_t>(i));
            Track();
            // A destroyed body (or a carrier destroyed on a live body) leaves silently; one switched
            // off inside leaves as if it walked out.
            if (T* carrier = entry.volume ? entry.carrier.Get() : nullptr) {
                Exit.Invoke(carrier);
                OnExit(carrier);
            }
        }
    }

protected:
    virtual void OnEnter(T* /*carrier*/) {}
    virtual void OnStay(T* /*carrier*/) {}
    virtual void OnExit(T* /*carrier*/) {}

private:
    /// The carrier of the body's first entry, while it is sure to be what GetComponent<T> finds:
    /// it was the object's first T when the body entered, an object's components are only ever
    /// added after the others, and one not being destroyed stays in its place. Null when unsure.
    /// A body stays inside for many steps, and looking its T up anew casts every component it has.
    T* KeptCarrier(const Engine::Volume& other) const {
        for (const Entry& entry : _enteredObjects) {
            if (entry.volume.Get() != &other) continue;
            T* carrier = entry.carrier.Get();
            return carrier && !carrier->IsDestroying() ? carrier : nullptr;
        }
        return nullptr;
    }

    bool Knows(const Engine::Volume& other) const {
        for (const Entry& entry : _enteredObjects)
            if (entry.volume.Get() == &other) return true;
        return false;
    }

    // The leave of a body carrying a T: its first entry goes, then Exit and OnExit.
    void Leave(Engine::Volume& other) {
        T* carrier = other.Object().template GetComponent<T>();
        if (!carrier) return;
        for (auto it = _enteredObjects.begin(); it != _enteredObjects.end(); ++it) {
            if (it->volume.Get() == &other && it->carrier.Get() == carrier) {
                _enteredObjects.erase(it);
                Track();
                break;
            }
        }
        Exit.Invoke(carrier);
        OnExit(carrier);
    }

    /// With nobody inside, Update has nothing to look at: the frame loop passes it by until a
    /// body enters.
    void Track() { SetUpdateIdle(_enteredObjects.empty()); }

    Engine::Ref<Engine::Volume> _collider;
    std::vector<Entry> _enteredObjects;
};

}  // namespace Brenvik::IdleGame
