#pragma once
// Resumable tasks: C++20 coroutines that wait for game time, a frame, a physics step or a condition
// and continue later on the main thread.
//
//     Engine::Task Blink(Light& light) {
//         while (true) {
//             light.Toggle();
//             co_await Engine::Wait::Seconds(0.5f);
//         }
//     }
//     StartTask(Blink(*light));   // on a component
//
// A task may `co_await` another task, which then runs to its end first. A task ends when stopped
// by its handle, or when its owner's scene object is deactivated or destroyed; disabling only the
// component does not end it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Ref.h"

namespace Engine {

class Component;
class SceneObject;
class TaskScheduler;

/// Scheduler-side state of one running task.
struct TaskEntry {
    enum class WaitKind { None, NextFrame, PhysicsStep, Seconds, Until };

    std::coroutine_handle<> root;
    std::coroutine_handle<> current;  // the innermost coroutine to resume
    Ref<SceneObject> owner;
    /// The component that started the task, if one was running then: a fault is reported as its.
    std::shared_ptr<TrackedControl> starter;
    /// That component, cast once: while `starter` still names a target, it is this one.
    Component* starterComponent = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0.0;
    std::function<bool()> condition;
    std::uint64_t suspendedFrame = 0;
    std::uint64_t suspendedStep = 0;
    bool running = false;
    bool done = false;
    bool stopped = false;
    TaskScheduler* scheduler = nullptr;
};

class Task {
public:
    struct promise_type {
        TaskEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    p.entry->current = p.continuation;
                    return p.continuation;
                }
                p.entry->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _handle(h) {}
    Task(Task&& o) noexcept : _handle(std::exchange(o._handle, nullptr)) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    /// Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(_handle, nullptr); }

    /// Awaiting a task runs it as part of the awaiting one.
    auto operator co_await() && noexcept {
        struct ChildAwaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                auto* entry = parent.promise().entry;
                child.promise().entry = entry;
                child.promise().continuation = parent;
                entry->current = child;
                return child;
            }
            void await_resume() const {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        return ChildAwaiter{_handle};
    }

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = nullptr;
    }
    Handle _handle;
};

/// A started task. Copies refer to the same task; it reads as not running once it ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskEntry> entry) : _entry(std::move(entry)) {}
    bool Running() const;
    /// Ends the task where it waits (a task may stop itself; it then ends at its next wait).
    void Stop();

private:
    std::weak_ptr<TaskEntry> _entry;
};

namespace Wait {

namespace Detail {
void Suspend(TaskEntry& entry, TaskEntry::WaitKind kind, double seconds, std::function<bool()> condition);

struct Awaiter {
    TaskEntry::WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> condition;
    bool await_ready() const { return kind == TaskEntry::WaitKind::Until && condition(); }
    void await_suspend(Task::Handle h) { Suspend(*h.promise().entry, kind, seconds, std::move(condition)); }
    void await_resume() const noexcept {}
};

// GCC 12 destroys a closure made inside a `co_await` expression twice: a condition written in
// place that owns something (a Ref, a shared_ptr, a string captured by value) releases it once too
// often. Such a condition may capture only `this`, references and plain values; name it first
// (`auto seated = [prisoner] {...}; co_await Wait::While(seated);`) when it must own what it watches.
template <typename Condition>
constexpr bool SafeInPlace =
    std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>;
}  // namespace Detail

/// Resumes once `seconds` of game time have passed (checked each frame after Update).
inline Detail::Awaiter Seconds(double seconds) {
    return {TaskEntry::WaitKind::Seconds, seconds, nullptr};
}
/// Resumes in the next frame, after Update.
inline Detail::Awaiter NextFrame() {
    return {TaskEntry::WaitKind::NextFrame, 0.0, nullptr};
}
/// Resumes in the next physics step, after FixedUpdate.
inline Detail::Awaiter PhysicsStep() {
    return {TaskEntry::WaitKind::PhysicsStep, 0.0, nullptr};
}
/// Goes on at once if `condition` holds, else resumes in the first frame it holds after Update.
template <typename Condition>
Detail::Awaiter Until(Condition&& condition) {
    static_assert(Detail::SafeInPlace<Condition>,
                  "a condition written inside co_await may not own what it captures: name it first");
    return {TaskEntry::WaitKind::Until, 0.0, std::function<bool()>(std::forward<Condition>(condition))};
}
/// Goes on at once unless `condition` holds, else resumes in the first frame it no longer holds.
template <typename Condition>
Detail::Awaiter While(Condition&& condition) {
    static_assert(Detail::SafeInPlace<Condition>,
                  "a condition written inside co_await may not own what it captures: name it first");
    return {TaskEntry::WaitKind::Until, 0.0,
            [c = std::function<bool()>(std::forward<Condition>(condition))] { return !c(); }};
}

}  // namespace Wait

}  // namespace Engine
