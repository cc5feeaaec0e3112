#pragma once
// The player's stored progress: speed, carrying capacity, walkable area, map level, upgrade levels.
#include <nlohmann/json.hpp>

namespace Brenvik::IdleGame::Model {

/// The nested object of the player's record. A speed, capacity or area mask of 0 means "not yet taken
/// from the scene"; a current level of 0 means "not yet set" (the first level is 1).
class Stats {
public:
    float Speed() const { return _speed; }
    int Capacity() const { return _capacity; }
    int AreaMask() const { return _areaMask; }
    int CurrentLevel() const { return _currentLevel; }
    int CapacityLevel() const { return _capacityLevel; }
    int SpeedLevel() const { return _speedLevel; }
    bool IsTutorialCompleted() const { return _isTutorialCompleted; }

    void SetSpeed(float value) { _speed = value; }
    void SetCapacity(int value) { _capacity = value; }
    void SetAreaMask(int value) { _areaMask = value; }
    void SetCurrentLevel(int value) { _currentLevel = value; }
    void SetCapacityLevel(int value) { _capacityLevel = value; }
    void SetSpeedLevel(int value) { _speedLevel = value; }
    void SetTutorialComplete() { _isTutorialCompleted = true; }

    /// The stored members, in stored order.
    nlohmann::ordered_json ToDocument() const;
    static Stats FromDocument(const nlohmann::ordered_json& document);

private:
    float _speed = 0.0f;
    int _capacity = 0;
    int _areaMask = 0;
    int _currentLevel = 0;
    int _capacityLevel = 0;
    int _speedLevel = 0;
    bool _isTutorialCompleted = false;
};

}  // namespace Brenvik::IdleGame::Model
