#pragma once
// The engine's side of its calls into the game's code (see FaultReport.h): each call runs inside a
// try block, which costs nothing while nothing is thrown, and notes which component is running, so
// that an event handler subscribed from one of its hooks and a task it starts are reported as its.
#include <memory>
#include <string_view>

#include "Engine/Core/Tracked.h"

namespace Engine {

class Component;
class SceneObject;

namespace detail {
// Set around every hook the frame loop calls (tens of millions in an hour of play), so kept where
// the scope below can reach it without a call.
inline constinit thread_local Component* runningComponent = nullptr;
}  // namespace detail

/// The component whose hook, task or report the engine is running on this thread, if any.
inline Component* RunningComponent() {
    return detail::runningComponent;
}
/// Its control block, kept by a subscription or a task to name its owner later; null if none.
std::shared_ptr<TrackedControl> RunningOwner();

/// Marks `component` as the running one for as long as it lives.
class RunningScope {
public:
    explicit RunningScope(Component* component) : _previous(detail::runningComponent) {
        detail::runningComponent = component;
    }
    ~RunningScope() { detail::runningComponent = _previous; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    Component* _previous;
};

/// Call inside a catch block: reports the exception being handled on the world of `component` (or
/// of `object` when no component is known), or rethrows it when there is neither.
void ReportCaught(const Component* component, const SceneObject* object, std::string_view call);

/// Call inside a catch block: an event handler raised. It is reported as its owner's (the component
/// running when it subscribed), else as the running component's; it is rethrown when there is
/// neither, since then no engine call is on the stack to contain it.
void ReportHandlerCaught(const std::shared_ptr<TrackedControl>& owner);

/// Calls `f`, the hook `call` of `component`, at the engine's boundary.
template <typename F>
void CallGameCode(Component& component, std::string_view call, F&& f) {
    RunningScope running(&component);
    try {
        f();
    } catch (...) {
        ReportCaught(&component, nullptr, call);
    }
}

}  // namespace Engine
