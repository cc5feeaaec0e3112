#include "Engine/Core/TaskScheduler.h"

#include <algorithm>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameCall.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

namespace Engine {

bool TaskHandle::Running() const {
    auto e = _entry.lock();
    return e && !e->done && !e->stopped;
}

void TaskHandle::Stop() {
    if (auto e = _entry.lock(); e && e->scheduler) e->scheduler->Stop(*e);
}

namespace Wait::Detail {
void Suspend(TaskEntry& entry, TaskEntry::WaitKind kind, double seconds, std::function<bool()> condition) {
    const Time& time = entry.scheduler->GetTime();
    entry.wait = kind;
    entry.wakeTime = time.Elapsed() + seconds;
    entry.condition = std::move(condition);
    entry.suspendedFrame = time.FrameCount();
    entry.suspendedStep = time.PhysicsStepCount();
}
}  // namespace Wait::Detail

TaskScheduler::~TaskScheduler() {
    for (auto& e : _entries)
        if (e->root) e->root.destroy();
}

TaskHandle TaskScheduler::Start(Task task, SceneObject* owner) {
    auto handle = task.Release();
    if (!handle) return {};
    auto entry = std::make_shared<TaskEntry>();
    entry->root = handle;
    entry->current = handle;
    entry->owner = owner;
    entry->starter = RunningOwner();
    entry->starterComponent = RunningComponent();
    entry->scheduler = this;
    handle.promise().entry = entry.get();
    _entries.push_back(entry);
    TaskHandle result{entry};
    Resume(*entry);
    return result;
}

void TaskScheduler::Resume(TaskEntry& entry) {
    // The control block belongs to the starter and loses its target only when the starter is
    // destroyed, so a target still there is the component kept at the start.
    Component* starter = entry.starter && entry.starter->target ? entry.starterComponent : nullptr;
    entry.wait = TaskEntry::WaitKind::None;
    entry.running = true;
    {
        RunningScope running(starter);
        entry.current.resume();
    }
    entry.running = false;
    if (entry.done || entry.stopped) {
        auto root = Task::Handle::from_address(entry.root.address());
        auto error = root.promise().error;
        entry.done = true;
        root.destroy();
        entry.root = nullptr;
        if (!error) return;
        try {
            std::rethrow_exception(error);
        } catch (...) {
            ReportCaught(starter, entry.owner.Get(), "a task");
        }
    }
}

void TaskScheduler::Stop(TaskEntry& entry) {
    if (entry.done) return;
    entry.stopped = true;
    // A task that stops itself is still on the stack: its frame goes when it next waits.
    if (entry.running) return;
    entry.done = true;
    if (entry.root) entry.root.destroy();
    entry.root = nullptr;
}

void TaskScheduler::ResumePhysicsStep() {
    const auto step = _time.PhysicsStepCount();
    const auto count = _entries.size();  // tasks started by the resumed ones wait for the next step
    // Entries leave the list only in Reap, and each lives on the heap, so a pointer stays good
    // while resumed tasks start others (which may move the list).
    for (std::size_t i = 0; i < count; ++i) {
        TaskEntry* entry = _entries[i].get();
        if (!entry->done && entry->wait == TaskEntry::WaitKind::PhysicsStep && entry->suspendedStep < step)
            Resume(*entry);
    }
    Reap();
}

void TaskScheduler::ResumeFrame() {
    const auto frame = _time.FrameCount();
    const auto now = _time.Elapsed();
    const auto count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskEntry* entry = _entries[i].get();
        if (entry->done || entry->suspendedFrame >= frame) continue;
        bool ready = false;
        switch (entry->wait) {
            case TaskEntry::WaitKind::NextFrame:
                ready = true;
                break;
            // A tiny tolerance so that sixty frames of 1/60 s make exactly one second.
            case TaskEntry::WaitKind::Seconds:
                ready = now + 1e-9 >= entry->wakeTime;
                break;
            case TaskEntry::WaitKind::Until:
                ready = entry->condition();
                break;
            default:
                break;
        }
        if (ready && !entry->done) Resume(*entry);
    }
    Reap();
}

void TaskScheduler::Reap() {
    std::erase_if(_entries, [](const std::shared_ptr<TaskEntry>& e) { return e->done; });
}

}  // namespace Engine
