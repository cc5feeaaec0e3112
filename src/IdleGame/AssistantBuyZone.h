#pragma once
// The buy zone of an assistant: paid, it hires assistant number `_number`.
#include "Engine/Core/Ref.h"
#include "IdleGame/BuyZonePresenter.h"

namespace Brenvik::IdleGame {

class AssistantsSavePresenter;

/// On unlocking, raises the stored assistant count to `_number` (it never lowers it) and switches
/// itself off. The assistant itself answers the zone's `Unlocked`.
class AssistantBuyZone : public BuyZonePresenter {
public:
    static constexpr const char* TypeName = "AssistantBuyZone";

    void Reflect(Engine::Reflector& r) override;

    /// Pulsed by the tutorials to point at the zone.
    Engine::SceneNode* Outline() const { return _outline.Get(); }
    int Number() const { return _number; }

protected:
    void BuyFrame(Model::BuyZone& zone, SoftCurrencyHolder& holder) override {
        PayStep(zone, holder, _reduceValue);
    }
    void OnBuyedAction() override;

private:
    Engine::Ref<Engine::SceneNode> _outline;
    int _number = 0;
    Engine::Ref<AssistantsSavePresenter> _assistantsSavePresenter;
    int _reduceValue = 1;
};

}  // namespace Brenvik::IdleGame
