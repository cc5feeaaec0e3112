#pragma once
// The assistants' stored progress: their speed, capacity, upgrade levels and number.
#include <nlohmann/json.hpp>

namespace Brenvik::IdleGame::Model {

/// The nested object of the assistants' record. A speed or capacity of 0 means "never upgraded".
class AssistantStats {
public:
    float Speed() const { return _speed; }
    int Capacity() const { return _capacity; }
    int CapacityLevel() const { return _capacityLevel; }
    int SpeedLevel() const { return _speedLevel; }
    int Count() const { return _count; }

    void SetSpeed(float value) { _speed = value; }
    void SetCapacity(int value) { _capacity = value; }
    void SetCapacityLevel(int value) { _capacityLevel = value; }
    void SetSpeedLevel(int value) { _speedLevel = value; }
    void SetCount(int value) { _count = value; }

    /// The stored members, in stored order.
    nlohmann::ordered_json ToDocument() const;
    static AssistantStats FromDocument(const nlohmann::ordered_json& document);

private:
    float _speed = 0.0f;
    int _capacity = 0;
    int _capacityLevel = 0;
    int _speedLevel = 0;
    int _count = 0;
};

}  // namespace Brenvik::IdleGame::Model
