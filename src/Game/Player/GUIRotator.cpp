/*
 * Aims the arrow at the target's current position in every FixedUpdate, and leaves it alone when
 * either reference is empty.
 */
#include "Game/Player/GUIRotator.h"

#include "Engine/Core/SceneNode.h"

void GUIRotator::Reflect(Engine::Reflector& r) {
    r.Field("_targetFinish", _targetFinish);
    r.Field("_arrow", _arrow);
}

void GUIRotator::FixedUpdate() {
    Engine::SceneNode* target = _targetFinish.Get();
    Engine::SceneNode* arrow = _arrow.Get();
    if (target && arrow) arrow->LookAt(target->Position());
}
