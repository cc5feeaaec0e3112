/*
 * Reads the room's locks and outline from the scene and, once the room is bought, deactivates each
 * lock, skipping references that are not set.
 */
#include "IdleGame/RoomBuyZone.h"

namespace Brenvik::IdleGame {

void RoomBuyZone::Reflect(Engine::Reflector& r) {
    BuyZonePresenter::Reflect(r);
    r.Field("_locks", _locks);
    r.Field("_outline", _outline);
}

void RoomBuyZone::OnBuyedAction() {
    for (auto& lock : _locks)
        if (Engine::SceneObject* object = lock.Get()) object->SetActive(false);
}

}  // namespace Brenvik::IdleGame
