#include "Game/Assistants/ControlAssistant.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Task.h"

void ControlAssistant::Reflect(Engine::Reflector& r) {
    Assistant::Reflect(r);
    r.Field("_target", _target);
    r.Field("_delay", _delay, Engine::Range::Duration(3600));
    r.Field("_arrow", _arrow);
}

void ControlAssistant::OnHired() {
    if (auto* arrow = _arrow.Get()) GetScene().Destroy(arrow->Object());
    StartTask(WalkToPost(MoveCount()));
}

Engine::Task ControlAssistant::WalkToPost(int movesAtHire) {
    co_await Engine::Wait::Seconds(_delay);
    // The cells controller may already have sent the assistant to a door: its order wins.
    if (MoveCount() != movesAtHire) co_return;
    if (auto* post = _target.Get()) Move(post->Position());
}
