#pragma once
// The price tag of a buy zone.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class TextField;
}

namespace Brenvik::IdleGame {

/// Shows what a buy zone still costs, as "$" and the number, in its text field.
class BuyZoneView : public Engine::Component {
public:
    static constexpr const char* TypeName = "BuyZoneView";

    void Reflect(Engine::Reflector& r) override;

    void RenderCost(int value);
    /// Takes the tag away: its object is deactivated.
    void Hide();

private:
    Engine::Ref<Engine::TextField> _currentCost;
};

}  // namespace Brenvik::IdleGame
