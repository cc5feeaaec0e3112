#pragma once
// The ring that shows a countdown: faded in while it runs, filled by the elapsed fraction.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/Model/ITimer.h"

namespace Engine {
class UiGroup;
class Image;
}  // namespace Engine

namespace Brenvik::IdleGame {

/// Shows the timer given to `Init`: fades `_timerCanvasGroup` in over `_fadeDuration` when it
/// starts, fills `_timerImage` as it runs, and fades out, empty at once, when it stops or completes.
class TimerView : public Engine::Component {
public:
    static constexpr const char* TypeName = "TimerView";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;

    /// Shows `timer` from now on instead of the one shown before.
    void Init(Model::ITimer& timer);

private:
    void OnStarted();
    void OnUpdated();
    void OnEnded();
    void FadeTo(float opacity);

    Engine::Ref<Engine::UiGroup> _timerCanvasGroup;
    Engine::Ref<Engine::Image> _timerImage;
    float _fadeDuration = 0.5f;
    Model::ITimer* _timer = nullptr;
    // Kept while the view is disabled, whose handlers then do nothing: a subscription outlives its
    // timer safely, while a pointer kept for re-subscribing would not.
    Engine::Subscription _started, _stopped, _completed, _updated;
};

}  // namespace Brenvik::IdleGame
