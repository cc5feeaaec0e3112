/*
 * Tracks what a zone still costs and announces when nothing is left, whether a payment or a loaded
 * record brought it there. Listeners must subscribe before `Load` to hear the second case.
 */
#include "IdleGame/Model/BuyZone.h"

#include "Engine/Storage/JsonRecord.h"

namespace Brenvik::IdleGame::Model {

BuyZone::BuyZone(Engine::PreferenceStore& store, int totalCost, std::string guid)
    : SavedObject(store, std::move(guid)), _dynamicCost(totalCost) {}

void BuyZone::ReduceCost(int value, int totalCost) {
    _dynamicCost.Subtract(value, totalCost);
    CostUpdated.Invoke();
    // Tested after every payment, so paying a zone already at 0 raises `Unlocked(false)` again.
    if (CurrentCost() == 0) Unlocked.Invoke(false);
}

void BuyZone::OnLoad(const BuyZone& loadedObject) {
    _dynamicCost = loadedObject._dynamicCost;
    if (CurrentCost() == 0) Unlocked.Invoke(true);
}

nlohmann::ordered_json BuyZone::ToDocument() const {
    nlohmann::ordered_json document;
    document["_dynamicCost"] = _dynamicCost.ToDocument();
    return document;
}

std::unique_ptr<BuyZone> BuyZone::FromDocument(const nlohmann::ordered_json& document) const {
    // The price is not stored, so the fresh object gets this zone's own.
    auto loaded = std::make_unique<BuyZone>(Store(), TotalCost(), Guid());
    loaded->_dynamicCost.ReadDocument(Engine::JsonRecord::ReadObject(document, "_dynamicCost"));
    return loaded;
}

}  // namespace Brenvik::IdleGame::Model
