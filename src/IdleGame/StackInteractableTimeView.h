#pragma once
// Shows a zone's interaction period on a timer ring.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/StackInteractableZone.h"
#include "IdleGame/TimerView.h"

namespace Brenvik::IdleGame {

/// Before the first frame, hands the zone's timer to the ring.
class StackInteractableTimeView : public Engine::Component {
public:
    static constexpr const char* TypeName = "StackInteractableTimeView";

    void Reflect(Engine::Reflector& r) override {
        r.Field("_stackInteractableZone", _stackInteractableZone);
        r.Field("_timerView", _timerView);
    }
    void Start() override {
        if (_stackInteractableZone && _timerView) _timerView->Init(_stackInteractableZone->Timer());
    }

private:
    Engine::Ref<StackInteractableZone> _stackInteractableZone;
    Engine::Ref<TimerView> _timerView;
};

}  // namespace Brenvik::IdleGame
