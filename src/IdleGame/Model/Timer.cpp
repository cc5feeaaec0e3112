#include "IdleGame/Model/Timer.h"

namespace Brenvik::IdleGame::Model {

void Timer::Start(float time) {
    _totalTime = time;
    _timeLeft = time;
    Started.Invoke();
}

void Timer::Stop() {
    _timeLeft = 0.0f;
    Stopped.Invoke();
}

void Timer::Tick(float tick) {
    // Idle means exactly 0: a countdown that ran out was clamped to 0, never left slightly negative.
    if (_timeLeft == 0.0f) return;
    _timeLeft -= tick;
    Updated.Invoke();
    if (_timeLeft > 0.0f) return;
    // Clamp before raising, so a listener that starts the next countdown keeps its new time.
    _timeLeft = 0.0f;
    Completed.Invoke();
}

}  // namespace Brenvik::IdleGame::Model
