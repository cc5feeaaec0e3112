#pragma once
// The buy zone of a room: paid, it takes the locks off the room.
#include <vector>

#include "Engine/Core/Ref.h"
#include "IdleGame/BuyZonePresenter.h"

namespace Brenvik::IdleGame {

/// On unlocking, switches off every object of `_locks`. (The room's door joins it when doors exist.)
class RoomBuyZone : public BuyZonePresenter {
public:
    static constexpr const char* TypeName = "RoomBuyZone";

    void Reflect(Engine::Reflector& r) override;

    /// Pulsed by the tutorials to point at the zone.
    Engine::SceneNode* Outline() const { return _outline.Get(); }

protected:
    void BuyFrame(Model::BuyZone& zone, SoftCurrencyHolder& holder) override {
        PayStep(zone, holder, _reduceValue);
    }
    void OnBuyedAction() override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _locks;
    Engine::Ref<Engine::SceneNode> _outline;
    int _reduceValue = 1;
};

}  // namespace Brenvik::IdleGame
