#pragma once
// What a buy zone still costs: the remaining price and the share of it still to pay.
#include <nlohmann/json.hpp>

namespace Brenvik::IdleGame::Model {

/// The remaining cost of a buy zone. The total is fixed at construction and never stored; the
/// remaining cost and share are stored as {"_currentCost": n, "_currentPercent": x}.
class DynamicCost {
public:
    /// Starts unpaid: the whole price left, share 1. A total of 0 or less is ArgumentOutOfRangeError
    /// ("totalCost").
    explicit DynamicCost(int totalCost);

    int TotalCost() const { return _totalCost; }
    int CurrentCost() const { return _currentCost; }
    /// 1 when nothing is paid, 0 when all is.
    float CurrentPercent() const { return _currentPercent; }

    /// Pays `value` of a price of `totalCost`: the share follows the remaining cost, which stops at 0.
    void Subtract(int value, int totalCost);

    nlohmann::ordered_json ToDocument() const;
    /// Takes the stored remaining cost and share (kept within 0..total and 0..1); the total stays
    /// this object's own.
    void ReadDocument(const nlohmann::ordered_json& document);

private:
    int _totalCost;
    int _currentCost;
    float _currentPercent = 1.0f;
};

}  // namespace Brenvik::IdleGame::Model
