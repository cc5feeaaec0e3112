#pragma once
// The buy zone at a map level's border: paid, it opens the next level to the player.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Reflect.h"
#include "IdleGame/BuyZonePresenter.h"

namespace Engine {
class MeshRenderer;
struct Material;
}  // namespace Engine

namespace Brenvik::IdleGame {

class PlayerSavePresenter;

/// On unlocking, tells the player's save presenter that level `_buyZoneLevelLocated` is bought (the
/// player's walkable area becomes `_navMeshMaskId`, which therefore holds the areas of every
/// earlier level too), gives its meshes the unlocked material and switches off its blocker and
/// itself.
class LevelBuyZone : public BuyZonePresenter {
public:
    static constexpr const char* TypeName = "LevelBuyZone";

    void Reflect(Engine::Reflector& r) override;

    /// Pulsed by the tutorials to point at the zone.
    Engine::SceneNode* Outline() const { return _outline.Get(); }
    int NavMeshMaskId() const { return _navMeshMaskId; }
    int BuyZoneLevelLocated() const { return _buyZoneLevelLocated; }

protected:
    void BuyFrame(Model::BuyZone& zone, SoftCurrencyHolder& holder) override {
        PayStep(zone, holder, _reduceValue);
    }
    void OnBuyedAction() override;

private:
    int _navMeshMaskId = 0;
    int _buyZoneLevelLocated = 0;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRendererUnlockables;
    Engine::AssetPtr<Engine::Material> _unlockedMaterial;
    Engine::Ref<Engine::SceneObject> _objectToTurnOff;
    Engine::Ref<PlayerSavePresenter> _playerSavePresenter;
    Engine::Ref<Engine::SceneNode> _outline;
    int _reduceValue = 1;
};

}  // namespace Brenvik::IdleGame
