#pragma once
// The running state behind a `Tween` handle: timing, loops, ease, completion callback and the one
// value it drives. Kinds of tween derive from it and say how to read the start value and how to
// show a given progress; everything about time lives here.
#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Core/Tracked.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/LoopType.h"

namespace Engine {

/// What a tween animates, for liveness and for finding the tweens of a target. `key` is the node
/// or component; `control` tells whether it still exists (none for sequences).
struct TweenTarget {
    const void* key = nullptr;
    std::shared_ptr<TrackedControl> control;
};

class TweenState {
public:
    /// Loop count that never ends.
    static constexpr int Endless = -1;

    TweenState(TweenTarget target, float duration, Ease ease);
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    virtual ~TweenState() = default;

    const void* TargetKey() const { return _target.key; }
    /// False once the target was destroyed; such a tween is dropped without its callback.
    virtual bool TargetAlive() const { return !_target.control || _target.control->target; }

    float Duration() const { return _duration; }
    /// Duration of all loops; infinite for an endless tween.
    double TotalDuration() const;
    bool IsEndless() const { return _loops == Endless; }
    double Elapsed() const { return _elapsed; }

    void SetEase(Ease ease) { _ease = ease; }
    void SetLoops(int loops, LoopType type);
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }

    /// Started: its start value has been read.
    bool Started() const { return _captured; }
    /// Completed or killed: it will not change its value again.
    bool IsOver() const { return _status != Status::Running; }
    bool IsCompleted() const { return _status == Status::Completed; }
    /// Owned by a sequence, which advances it; the scene's tween list lets go of it.
    bool IsNested() const { return _nested; }
    void MarkNested() { _nested = true; }

    /// Advances a free-standing tween by `dt` seconds; completes it (running its callback) at its
    /// end and drops it when its target is gone. Returns true once it is over.
    bool Step(double dt);
    /// Jumps to the end and runs the callback. An endless tween ends where its current leg ends.
    void Finish();
    /// Stops where it stands; no callback.
    void Kill() { _status = Status::Killed; }

    /// Shows the value `elapsed` seconds after the start (clamped to the end), reading the start
    /// value first if it has not been read. True when `elapsed` is at or past the end.
    bool ShowAt(double elapsed);
    /// Runs the completion callback without changing the state (a sequence's part ending).
    void RunCallback() const;

protected:
    /// Reads the start value from the target.
    virtual void Capture() = 0;
    /// Shows eased progress `p` (0 = start value, 1 = end value) of one leg.
    virtual void Apply(float p) = 0;
    /// Sequences grow as parts are added.
    void SetDuration(float duration) { _duration = duration; }

private:
    enum class Status : std::uint8_t { Running, Completed, Killed };

    void ShowLeg(std::int64_t leg, double progress);
    void Complete();

    TweenTarget _target;
    std::function<void()> _onComplete;
    double _elapsed = 0;
    float _duration;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    Status _status = Status::Running;
    bool _captured = false;
    bool _nested = false;
};

}  // namespace Engine
