/*
 * Gives the rest of the game flat access to the player's progress while keeping it in one nested
 * stats object. Getters and setters pass straight through, without range checks or events. Nothing
 * is written until `Save`, and a `Load` that succeeds overwrites any unsaved changes.
 */
#pragma once
// The player's record: one stored `Stats` object under the player's save presenter's key.
#include <string>

#include "IdleGame/Model/SavedObject.h"
#include "IdleGame/Model/Stats.h"

namespace Brenvik::IdleGame::Model {

/// Stored as {"_stats": {...}}; all fields 0 or false when nothing is stored.
class PlayerSaves : public SavedObject<PlayerSaves> {
public:
    PlayerSaves(Engine::PreferenceStore& store, std::string guid) : SavedObject(store, std::move(guid)) {}

    float Speed() const { return _stats.Speed(); }
    int StackCapacity() const { return _stats.Capacity(); }
    int AreaMask() const { return _stats.AreaMask(); }
    int CurrentLevel() const { return _stats.CurrentLevel(); }
    int CapacityLevel() const { return _stats.CapacityLevel(); }
    int SpeedLevel() const { return _stats.SpeedLevel(); }
    bool IsTutorialCompleted() const { return _stats.IsTutorialCompleted(); }

    void SetSpeed(float value) { _stats.SetSpeed(value); }
    void SetCapacity(int value) { _stats.SetCapacity(value); }
    void SetAreaMask(int value) { _stats.SetAreaMask(value); }
    void SetCurrentLevel(int value) { _stats.SetCurrentLevel(value); }
    void SetCapacityLevel(int value) { _stats.SetCapacityLevel(value); }
    void SetSpeedLevel(int value) { _stats.SetSpeedLevel(value); }
    // Works one way only: no setter here clears the flag again.
    void SetTutorialComplete() { _stats.SetTutorialComplete(); }

protected:
    // Copies all stats in one assignment, so a field added to `Stats` is carried over without a
    // change here.
    void OnLoad(const PlayerSaves& loadedObject) override { _stats = loadedObject._stats; }
    nlohmann::ordered_json ToDocument() const override;
    std::unique_ptr<PlayerSaves> FromDocument(const nlohmann::ordered_json& document) const override;

private:
    Stats _stats;
};

}  // namespace Brenvik::IdleGame::Model
