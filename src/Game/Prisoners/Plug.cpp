/*
 * Shrinks the plug to nothing when its buy zone unlocks, then deactivates its object.
 */
#include "Game/Prisoners/Plug.h"

#include "Engine/Tween/Tweens.h"

void Plug::Reflect(Engine::Reflector& r) {
    r.Field("_buyZone", _buyZone);
    r.Field("_scaleDuration", _scaleDuration, Engine::Range::Duration(60));
}

void Plug::OnEnable() {
    if (auto* zone = _buyZone.Get())
        _unlocked = zone->Unlocked.Subscribe([this](Brenvik::IdleGame::BuyZonePresenter*) { Vanish(); });
}

void Plug::Vanish() {
    // The callback holds a Ref and tests it, as the object may be gone before the shrinking ends.
    Engine::Ref<Engine::SceneObject> plug = &Object();
    Engine::Tweens::Scale(Node(), glm::vec3(0.0f), _scaleDuration).OnComplete([plug] {
        if (plug) plug->SetActive(false);
    });
}
