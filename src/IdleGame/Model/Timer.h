#pragma once
// The countdown that paces zones, creators and stations; it has no clock of its own.
#include "IdleGame/Model/ITimer.h"

namespace Brenvik::IdleGame::Model {

/// Runs exactly while `TimeLeft()` is not 0. Its owner calls `Tick` with the frame time once per
/// frame; a timer nobody ticks never advances, and one started with 0 never completes.
class Timer final : public ITimer {
public:
    float TotalTime() const override { return _totalTime; }
    float TimeLeft() const override { return _timeLeft; }

    /// Begins a countdown of `time` seconds, restarting a running one.
    void Start(float time);
    /// Ends the countdown without completing it; `TotalTime()` keeps its value.
    void Stop();
    /// Advances by `tick` seconds; a `Completed` listener may start the next countdown at once.
    void Tick(float tick);

private:
    float _totalTime = 0.0f;
    float _timeLeft = 0.0f;
};

}  // namespace Brenvik::IdleGame::Model
