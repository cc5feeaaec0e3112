#pragma once
// Engine::Tween: a handle to a running animation of one value of one target (a node's position,
// rotation or scale, a UI group's opacity, ...). Tweens are made by `Tweens` and advance in the
// scene's frame phase; a handle stays safe to use after its tween ended (it then does nothing).
//
//     Tween t = Tweens::LocalMove(node, slot, 0.15f).SetEase(Ease::Linear).OnComplete([] { ... });
#include <functional>
#include <memory>

#include "Engine/Tween/Ease.h"
#include "Engine/Tween/LoopType.h"
#include "Engine/Tween/detail/TweenState.h"

namespace Engine {

class Tween {
public:
    /// An empty handle: Kill and Finish do nothing, IsActive is false.
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// The curve of each leg; a new tween has the project-wide default (`TweenSystem::DefaultEase`).
    Tween& SetEase(Ease ease);
    /// `loops` legs (-1: endless); Yoyo alternates the direction of the legs.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs once when the tween completes (at its end, or finished early); not when it is killed or
    /// its target is destroyed.
    Tween& OnComplete(std::function<void()> callback);

    /// Stops the tween where it stands, without its callback. Nothing on an empty or ended tween.
    void Kill();
    /// Jumps to the end value and runs the callback. Nothing on an empty or ended tween.
    void Finish();

    /// Not yet completed or killed.
    bool IsActive() const { return _state && !_state->IsOver(); }
    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    /// Duration of one leg, in seconds.
    float Duration() const { return _state ? _state->Duration() : 0.0f; }
    explicit operator bool() const { return static_cast<bool>(_state); }

    const std::shared_ptr<TweenState>& State() const { return _state; }

protected:
    TweenState& Checked() const;
    /// A tween inside a sequence answers to its sequence only.
    TweenState& CheckedFreeStanding() const;

    std::shared_ptr<TweenState> _state;
};

}  // namespace Engine
