/*
 * Supplies the money-specific parts of the currency holder: InitCurrency creates a SoftCurrency on
 * the world's preferences, and SetVFXEnabled does nothing when no effect is set.
 */
#include "IdleGame/SoftCurrencyHolder.h"

#include "Engine/Visual/ParticleEffect.h"
#include "Engine/Core/World.h"
#include "IdleGame/Model/SoftCurrency.h"

namespace Brenvik::IdleGame {

void SoftCurrencyHolder::Reflect(Engine::Reflector& r) {
    r.Field("_moneyVFX", _moneyVFX);
}

void SoftCurrencyHolder::SetVFXEnabled(bool value) {
    if (Engine::ParticleEffect* effect = _moneyVFX.Get()) effect->Object().SetActive(value);
}

std::unique_ptr<Model::Currency> SoftCurrencyHolder::InitCurrency() {
    return std::make_unique<Model::SoftCurrency>(GetWorld().Prefs());
}

}  // namespace Brenvik::IdleGame
