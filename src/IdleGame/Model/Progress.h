#pragma once
// The map-wide tutorial's stored progress: its steps and flags.
#include <nlohmann/json.hpp>

namespace Brenvik::IdleGame::Model {

/// The nested object of the tutorial record.
class Progress {
public:
    int TutorialLevel() const { return _tutorialLevel; }
    int PassedPrisonersCount() const { return _passedPrisonersCount; }
    bool IsHrBuyed() const { return _isHRBuyed; }
    bool IsTutorialCompleted() const { return _isTutorialCompleted; }
    int PoolLevel() const { return _poolLevel; }
    int ArrowLevel() const { return _arrowLevel; }

    void SetTutorialLevel(int value) { _tutorialLevel = value; }
    void SetPassedPrisonersCount(int value) { _passedPrisonersCount = value; }
    void SetHRBuyed() { _isHRBuyed = true; }
    void SetTutorialComplete() { _isTutorialCompleted = true; }
    void SetPoollevel(int value) { _poolLevel = value; }
    void SetArrowLevel(int value) { _arrowLevel = value; }

    /// The stored members, in stored order.
    nlohmann::ordered_json ToDocument() const;
    static Progress FromDocument(const nlohmann::ordered_json& document);

private:
    int _tutorialLevel = 0;
    int _passedPrisonersCount = 0;
    bool _isHRBuyed = false;
    bool _isTutorialCompleted = false;
    int _poolLevel = 0;
    int _arrowLevel = 0;
};

}  // namespace Brenvik::IdleGame::Model
