/*
 * Slides a door panel between two positions as its trigger is entered and left, listening only
 * from enabling to disabling.
 */
#include "Game/Prisoners/Door.h"

#include "Engine/Tween/Tweens.h"

void Door::Reflect(Engine::Reflector& r) {
    r.Field("_door", _door);
    r.Field("_trigger", _trigger);
    r.Field("_targetPosition", _targetPosition, Engine::Range::Coordinate(1000));
    r.Field("_defaultPosition", _defaultPosition, Engine::Range::Coordinate(1000));
    r.Field("_duration", _duration, Engine::Range::Duration(60));
}

void Door::OnEnable() {
    if (auto* trigger = _trigger.Get()) {
        _entered = trigger->Enter.Subscribe([this] { Slide(_targetPosition); });
        _exited = trigger->Exit.Subscribe([this] { Slide(_defaultPosition); });
    }
}

void Door::OnDisable() {
    _entered.Reset();
    _exited.Reset();
}

void Door::Slide(glm::vec3 to) {
    // The positions are local to the panel's parent, so the same values work wherever the door is
    // placed or turned.
    if (Engine::NavObstacle* panel = _door.Get()) Engine::Tweens::LocalMove(panel->Node(), to, _duration);
}
