#pragma once
// Runs the resumable tasks of one scene: starts them, resumes them at the frame-loop phase their
// wait asks for, and ends those whose owner went inactive.
#include <memory>
#include <vector>

#include "Engine/Core/Task.h"

namespace Engine {

class Time;

class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time) : _time(time) {}
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    /// Runs `task` at once up to its first wait; `owner` ends it when deactivated.
    TaskHandle Start(Task task, SceneObject* owner);
    /// Resumes tasks waiting for a physics step (call after FixedUpdate).
    void ResumePhysicsStep();
    /// Resumes tasks waiting for a frame, for seconds, or for a condition (call after Update).
    void ResumeFrame();
    /// Ends every task owned by an object for which `inactive` says true.
    template <typename Pred>
    void StopOwnedBy(Pred inactive) {
        for (auto& e : _entries)
            if (!e->done && (!e->owner || inactive(*e->owner))) Stop(*e);
    }
    void Stop(TaskEntry& entry);
    std::size_t Count() const { return _entries.size(); }
    const Time& GetTime() const { return _time; }

private:
    void Resume(TaskEntry& entry);
    void Reap();

    const Time& _time;
    std::vector<std::shared_ptr<TaskEntry>> _entries;
};

}  // namespace Engine
