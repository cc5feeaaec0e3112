/*
 * Drives the opacity of a group and the fill of an image from the events of one timer. Init wires
 * four events to three handlers: a start fades the group in, an update sets the fill, and a stop
 * or a completion shares the handler that fades out and empties the image.
 */
#include "IdleGame/TimerView.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiGroup.h"

namespace Brenvik::IdleGame {

void TimerView::Reflect(Engine::Reflector& r) {
    r.Field("_timerCanvasGroup", _timerCanvasGroup);
    r.Field("_timerImage", _timerImage);
    r.Field("_fadeDuration", _fadeDuration, Engine::Range::Duration());
}

void TimerView::OnEnable() {
    if (auto* group = _timerCanvasGroup.Get()) group->SetOpacity(0.0f);
}

void TimerView::Init(Model::ITimer& timer) {
    _timer = &timer;
    const auto whileShown = [this](void (TimerView::*handler)()) {
        // Events that arrive while the view is inactive or disabled are dropped, not queued, so a
        // start missed that way is not made up for on enabling.
        return [this, handler] {
            if (IsActiveAndEnabled()) (this->*handler)();
        };
    };
    _started = timer.Started.Subscribe(whileShown(&TimerView::OnStarted));
    _stopped = timer.Stopped.Subscribe(whileShown(&TimerView::OnEnded));
    _completed = timer.Completed.Subscribe(whileShown(&TimerView::OnEnded));
    _updated = timer.Updated.Subscribe(whileShown(&TimerView::OnUpdated));
}

void TimerView::OnStarted() {
    FadeTo(1.0f);
}

void TimerView::OnUpdated() {
    // The elapsed share: with 10 in total and 4 left, (10 - 4) / 10 fills 0.6 of the image.
    if (auto* image = _timerImage.Get())
        image->SetFillAmount((_timer->TotalTime() - _timer->TimeLeft()) / _timer->TotalTime());
}

void TimerView::OnEnded() {
    FadeTo(0.0f);
    if (auto* image = _timerImage.Get()) image->SetFillAmount(0.0f);
}

void TimerView::FadeTo(float opacity) {
    auto* group = _timerCanvasGroup.Get();
    if (group == nullptr) return;
    // A fade still under way goes first; otherwise a stop soon after a start would leave two
    // tweens writing the same opacity.
    Engine::Tweens::KillAll(*group);
    Engine::Tweens::Fade(*group, opacity, _fadeDuration);
}

}  // namespace Brenvik::IdleGame
