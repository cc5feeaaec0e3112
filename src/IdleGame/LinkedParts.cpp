/*
 * Passes this component's enabling and disabling on to the objects in its list, so they switch on
 * and off with it.
 */
#include "IdleGame/LinkedParts.h"

#include "Engine/Core/SceneObject.h"

namespace Brenvik::IdleGame {

void LinkedParts::Reflect(Engine::Reflector& r) {
    r.Field("_parts", _parts);
}

void LinkedParts::OnEnable() {
    SetPartsActive(true);
}

void LinkedParts::OnDisable() {
    SetPartsActive(false);
}

void LinkedParts::SetPartsActive(bool active) {
    // Unset entries are skipped.
    for (auto& part : _parts)
        if (Engine::SceneObject* object = part.Get()) object->SetActive(active);
}

}  // namespace Brenvik::IdleGame
