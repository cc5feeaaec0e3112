#pragma once
// The record of one buy zone: its remaining cost, paid off step by step.
#include <string>

#include "Engine/Core/Event.h"
#include "IdleGame/Model/DynamicCost.h"
#include "IdleGame/Model/SavedObject.h"

namespace Brenvik::IdleGame::Model {

/// A zone's remaining cost, stored under the zone's key as {"_dynamicCost": {...}}. The price itself
/// comes from the scene every run and is not stored.
class BuyZone : public SavedObject<BuyZone> {
public:
    /// ArgumentOutOfRangeError ("totalCost") when `totalCost` is 0 or less.
    BuyZone(Engine::PreferenceStore& store, int totalCost, std::string guid);

    /// After every payment.
    Engine::Event<> CostUpdated;
    /// The remaining cost reached 0: false by a payment, true when a loaded record says so.
    Engine::Event<bool> Unlocked;

    int TotalCost() const { return _dynamicCost.TotalCost(); }
    int CurrentCost() const { return _dynamicCost.CurrentCost(); }
    float CurrentPercent() const { return _dynamicCost.CurrentPercent(); }

    /// Pays `value` of a price of `totalCost`; raises `CostUpdated`, then `Unlocked(false)` when
    /// nothing is left.
    void ReduceCost(int value, int totalCost);

protected:
    /// Takes the loaded remaining cost (raising no `CostUpdated`); raises `Unlocked(true)` when it is 0.
    void OnLoad(const BuyZone& loadedObject) override;
    nlohmann::ordered_json ToDocument() const override;
    std::unique_ptr<BuyZone> FromDocument(const nlohmann::ordered_json& document) const override;

private:
    DynamicCost _dynamicCost;
};

}  // namespace Brenvik::IdleGame::Model
