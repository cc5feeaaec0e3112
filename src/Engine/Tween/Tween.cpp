/*
 * Forwards calls on a tween handle to the shared state behind it. Settings go through Checked,
 * which needs a state; Kill and Finish also refuse a tween nested in a sequence.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Errors.h"

namespace Engine {

TweenState& Tween::Checked() const {
    if (!_state) throw InvalidOperationError("the tween handle is empty");
    return *_state;
}

TweenState& Tween::CheckedFreeStanding() const {
    TweenState& state = Checked();
    if (state.IsNested())
        throw InvalidOperationError("a tween inside a sequence is controlled through its sequence");
    return state;
}

Tween& Tween::SetEase(Ease ease) {
    Checked().SetEase(ease);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    Checked().SetLoops(loops, type);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    Checked().SetOnComplete(std::move(callback));
    return *this;
}

void Tween::Kill() {
    // An empty handle is ignored here, where the setters throw.
    if (_state) CheckedFreeStanding().Kill();
}

void Tween::Finish() {
    if (_state) CheckedFreeStanding().Finish();
}

}  // namespace Engine
