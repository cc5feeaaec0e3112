/*
 * Holds a price and the part of it still unpaid, lowers that part with each payment, and stores it
 * without the price.
 */
#include "IdleGame/Model/DynamicCost.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Storage/JsonRecord.h"

namespace Brenvik::IdleGame::Model {

namespace {

// Ensures a price of at least 1, so the 0 to price range that `ReadDocument` clamps to is never
// inverted.
int RequirePositive(int totalCost) {
    if (totalCost <= 0) throw Engine::ArgumentOutOfRangeError("totalCost");
    return totalCost;
}

}  // namespace

DynamicCost::DynamicCost(int totalCost) : _totalCost(RequirePositive(totalCost)), _currentCost(totalCost) {}

void DynamicCost::Subtract(int value, int totalCost) {
    _currentCost -= value;
    // Converting to float first keeps the fraction: paying 50 of 200 leaves 150, a share of 0.75.
    _currentPercent = static_cast<float>(_currentCost) * 100.0f / static_cast<float>(totalCost) / 100.0f;
    if (_currentCost < 0) _currentCost = 0;
}

nlohmann::ordered_json DynamicCost::ToDocument() const {
    nlohmann::ordered_json document;
    document["_currentCost"] = _currentCost;
    document["_currentPercent"] = Engine::JsonRecord::FloatNumber(_currentPercent);
    return document;
}

void DynamicCost::ReadDocument(const nlohmann::ordered_json& document) {
    // A stored text may come from a damaged file: the cost stays within 0 and the price, the share
    // within 0 and 1.
    _currentCost = std::clamp(Engine::JsonRecord::ReadInt(document, "_currentCost"), 0, _totalCost);
    // Read from the document by itself, not recomputed from the cost.
    _currentPercent = std::clamp(Engine::JsonRecord::ReadFloat(document, "_currentPercent"), 0.0f, 1.0f);
}

}  // namespace Brenvik::IdleGame::Model
