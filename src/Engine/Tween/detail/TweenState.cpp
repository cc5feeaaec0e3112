/*
 * Turns elapsed time into a leg number and a progress within that leg, then into an eased value
 * the derived tween shows. Step and Finish both end in Complete, which runs the callback, while a
 * lost target leads to Kill without it.
 */
#include "Engine/Tween/detail/TweenState.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Engine/Core/Errors.h"

namespace Engine {

namespace {
// Frame times add up in floating point: 9 frames of 1/60 s must count as 0.15 s.
constexpr double EndTolerance = 1e-6;
}  // namespace

TweenState::TweenState(TweenTarget target, float duration, Ease ease)
    : _target(std::move(target)), _duration(duration), _ease(ease) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(duration >= 0)) throw ArgumentOutOfRangeError("duration", "a tween's duration cannot be negative");
}

double TweenState::TotalDuration() const {
    return IsEndless() ? std::numeric_limits<double>::infinity() : static_cast<double>(_duration) * _loops;
}

void TweenState::SetLoops(int loops, LoopType type) {
    if (loops != Endless && loops < 1)
        throw ArgumentOutOfRangeError("loops", "loops must be at least 1, or -1 for endless");
    if (_nested) throw InvalidOperationError("the loops of a tween inside a sequence cannot change");
    _loops = loops;
    _loopType = type;
}

bool TweenState::Step(double dt) {
    if (IsOver()) return true;
    if (!TargetAlive()) {
        Kill();
        return true;
    }
    _elapsed += dt;
    if (ShowAt(_elapsed)) Complete();
    return IsOver();
}

void TweenState::Finish() {
    if (IsOver()) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    if (IsEndless()) {
        if (!_captured) {
            Capture();
            _captured = true;
        }
        // An infinite total cannot be turned into a leg number, so the current leg is ended
        // instead. With 2 s legs in Yoyo, finishing at 3 s ends leg 1, which runs backwards, on
        // the start value.
        ShowLeg(_duration > 0 ? static_cast<std::int64_t>(_elapsed / _duration) : 0, 1.0);
    } else {
        ShowAt(TotalDuration());
    }
    Complete();
}

bool TweenState::ShowAt(double elapsed) {
    if (!_captured) {
        Capture();
        _captured = true;
    }
    // Zero duration ends at once, even when endless, which also keeps the division below from
    // dividing by zero.
    if (_duration <= 0 || (!IsEndless() && elapsed >= TotalDuration() - EndTolerance)) {
        // Legs count from 0, so the last is `_loops - 1`; dividing the full time would give the
        // start of a leg beyond it.
        ShowLeg(IsEndless() ? 0 : _loops - 1, 1.0);
        return true;
    }
    // With 0.5 s legs, 0.7 s gives 1.4: leg 1 at progress 0.4.
    const double legs = elapsed / _duration;
    const auto leg = static_cast<std::int64_t>(std::floor(legs));
    ShowLeg(leg, legs - static_cast<double>(leg));
    return false;
}

void TweenState::ShowLeg(std::int64_t leg, double progress) {
    // Reversed before easing, so a backward leg retraces the same curve.
    if (_loopType == LoopType::Yoyo && leg % 2 == 1) progress = 1.0 - progress;
    Apply(Evaluate(_ease, static_cast<float>(progress)));
}

void TweenState::RunCallback() const {
    // A copy: the callback may give the tween a new one while it runs.
    if (auto callback = _onComplete) callback();
}

void TweenState::Complete() {
    // Set before the callback, so a Finish called from inside it returns at once.
    _status = Status::Completed;
    // Moved out first: the callback may start, finish or kill tweens, this one included.
    if (auto callback = std::exchange(_onComplete, nullptr)) callback();
}

}  // namespace Engine
