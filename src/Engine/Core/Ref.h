#pragma once
// Engine::Ref<T>: a checked handle to a scene object, a scene node or a component. It reads as none
// once its target has been destroyed, so it never dangles.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "Engine/Core/Tracked.h"

namespace Engine {

class SceneNode;

/// The control block that decides whether a pointer is still valid. A node lives and dies with
/// its scene object, so a node reference watches the object's block.
const std::shared_ptr<TrackedControl>& ControlOf(const Tracked* target);
const std::shared_ptr<TrackedControl>& ControlOf(const SceneNode* node);

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT(google-explicit-constructor): a pointer converts to a reference
        if (target) {
            _control = ControlOf(target);
            _ptr = target;
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or nullptr once it was destroyed (or never set).
    T* Get() const { return _control && _control->target ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _control.reset();
        _ptr = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<TrackedControl> _control;
    T* _ptr = nullptr;
};

}  // namespace Engine
