/*
 * Runs the pop-in on the decoration and switches the arrow on or off; either call does nothing
 * when its reference is not set.
 */
#include "IdleGame/RoomEnvironment.h"

#include "IdleGame/PopIn.h"

void RoomEnvironment::Reflect(Engine::Reflector& r) {
    r.Field("_environment", _environment);
    r.Field("_arrow", _arrow);
    r.Field("_scaleTarget", _scaleTarget, Engine::Range::Size(100));
    r.Field("_durationAnimation", _durationAnimation, Engine::Range::Duration(60));
}

void RoomEnvironment::EnableEnvironment() {
    // Keeps the scale from before the pop-in, which PopIn returns even when it was zero and the
    // node settles at 1.
    if (Engine::SceneNode* environment = _environment.Get())
        _defaultBuyZoneScale = Brenvik::IdleGame::PopIn(*environment, _scaleTarget, _durationAnimation);
}

void RoomEnvironment::ChahgeActiveArrow(bool value) {
    if (Engine::SceneNode* arrow = _arrow.Get()) arrow->Object().SetActive(value);
}
