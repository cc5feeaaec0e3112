/*
 * Exposes the machine's settings and turns its drum, when one is set.
 */
#include "Game/Prisoners/Washer.h"

#include "Engine/Core/SceneNode.h"

void Washer::Reflect(Engine::Reflector& r) {
    Construction::Reflect(r);
    r.Field("_suitsTransform", _suitsTransform);
    r.Field("_rotateSpeed", _rotateSpeed, Engine::Range::Degrees());
}

void Washer::FixedUpdate() {
    // Not scaled by time: at the default 6 degrees, 60 steps make a full turn.
    if (Engine::SceneNode* drum = _suitsTransform.Get()) drum->Rotate(_vector3Rotate);
}
