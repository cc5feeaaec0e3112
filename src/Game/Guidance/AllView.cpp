/*
 * Waits for the global tutorial to complete, which may already have happened, then runs one
 * delayed task that tweens the follow node to the target.
 */
#include "Game/Guidance/AllView.h"

#include "Engine/Core/SceneNode.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Guidance/GlobalTutorial.h"

void AllView::Reflect(Engine::Reflector& r) {
    r.Field("_followMover", _followMover);
    r.Field("_targetPosition", _targetPosition);
    r.Field("_globalTutorial", _globalTutorial);
    r.Field("_duration", _duration, Engine::Range::Duration(600));
    r.Field("_delay", _delay, Engine::Range::Duration(600));
}

void AllView::OnEnable() {
    if (_moved) return;
    if (GlobalTutorial* tutorial = _globalTutorial.Get())
        _completed = tutorial->WhenCompleted([this] {
            // Set before the task starts, so switching the object off and on during the delay does
            // not start a second glide.
            _moved = true;
            StartTask(Move());
        });
}

void AllView::OnDisable() {
    _completed.Reset();
}

Engine::Task AllView::Move() {
    co_await Engine::Wait::Seconds(_delay);
    Engine::SceneNode* mover = _followMover.Get();
    Engine::SceneNode* target = _targetPosition.Get();
    if (mover && target)
        Engine::Tweens::Move(*mover, target->Position(), _duration).SetEase(Engine::Ease::Linear);
}
