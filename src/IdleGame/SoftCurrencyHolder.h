#pragma once
// The holder of the player's money, on the player's body.
#include "Engine/Core/Ref.h"
#include "IdleGame/CurrencyHolder.h"

namespace Engine {
class ParticleEffect;
}

namespace Brenvik::IdleGame {

/// The one money holder of the game: the balance stored under "SoftCurrency". Buy zones, shops, money
/// piles, the money display and the ad rewards all work on it; it also owns the effect shown while
/// the player pays into a buy zone.
class SoftCurrencyHolder final : public CurrencyHolder {
public:
    static constexpr const char* TypeName = "SoftCurrencyHolder";

    void Reflect(Engine::Reflector& r) override;

    /// Shows (true) or hides (false) the paying effect by switching its object on or off.
    void SetVFXEnabled(bool value);

protected:
    std::unique_ptr<Model::Currency> InitCurrency() override;

private:
    Engine::Ref<Engine::ParticleEffect> _moneyVFX;
};

}  // namespace Brenvik::IdleGame
