/*
 * Adds the level zone's settings to those of the base presenter and carries out the effects of a
 * purchase. Each effect depends on its own reference, so an unset one skips that effect and the
 * others still run.
 */
#include "IdleGame/LevelBuyZone.h"

#include "Engine/Visual/MeshRenderer.h"
#include "IdleGame/PlayerSavePresenter.h"

namespace Brenvik::IdleGame {

void LevelBuyZone::Reflect(Engine::Reflector& r) {
    BuyZonePresenter::Reflect(r);
    // Any bit pattern is an area mask, the sign bit included.
    r.Field("_navMeshMaskId", _navMeshMaskId, Engine::Range{-2147483648.0, 2147483647.0});
    r.Field("_buyZoneLevelLocated", _buyZoneLevelLocated, Engine::Range::Count(1000));
    r.Field("_meshRendererUnlockables", _meshRendererUnlockables);
    r.Field("_unlockedMaterial", _unlockedMaterial);
    r.Field("_objectToTurnOff", _objectToTurnOff);
    r.Field("_playerSavePresenter", _playerSavePresenter);
    r.Field("_outline", _outline);
}

void LevelBuyZone::OnBuyedAction() {
    if (PlayerSavePresenter* saves = _playerSavePresenter.Get())
        saves->OnLevelUnlocked(_navMeshMaskId, _buyZoneLevelLocated);
    // One material goes to every slot of every listed mesh; unset list entries are passed over.
    if (_unlockedMaterial)
        for (auto& mesh : _meshRendererUnlockables)
            if (Engine::MeshRenderer* renderer = mesh.Get())
                renderer->SetAllMaterials(*_unlockedMaterial.ptr);
    if (Engine::SceneObject* blocker = _objectToTurnOff.Get()) blocker->SetActive(false);
    // The zone switches off its own object last, once the other effects are done.
    Object().SetActive(false);
}

}  // namespace Brenvik::IdleGame
