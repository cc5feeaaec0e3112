#include "Game/Guidance/ArrowStateChanger.h"

#include "Engine/Core/SceneNode.h"
#include "IdleGame/Trigger.h"

void ArrowStateChanger::Reflect(Engine::Reflector& r) {
    r.Field("_arrow", _arrow);
}

void ArrowStateChanger::Awake() {
    _trigger = GetComponent<Brenvik::IdleGame::Trigger>();
}

void ArrowStateChanger::OnEnable() {
    // Once hidden, the arrow stays hidden, also after the object is switched off and on again.
    if (_done) return;
    if (Brenvik::IdleGame::Trigger* trigger = _trigger.Get())
        _enter = trigger->Enter.Subscribe([this] { OnEnter(); });
}

void ArrowStateChanger::OnDisable() {
    _enter.Reset();
}

void ArrowStateChanger::OnEnter() {
    _done = true;
    if (Engine::SceneNode* arrow = _arrow.Get()) arrow->Object().SetActive(false);
    _enter.Reset();
}
