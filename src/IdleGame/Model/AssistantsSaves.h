/*
 * Keeps the assistants' progress in memory as one nested stats object and forwards each getter and
 * setter to it. Setters touch memory only, so a change reaches the store when `Save` is called,
 * and a successful `Load` replaces the whole object.
 */
#pragma once
// The assistants' record: one stored `AssistantStats` object under the assistants' presenter's key.
#include <string>

#include "IdleGame/Model/AssistantStats.h"
#include "IdleGame/Model/SavedObject.h"

namespace Brenvik::IdleGame::Model {

/// Stored as {"_stats": {...}}; all fields 0 when nothing is stored.
class AssistantsSaves : public SavedObject<AssistantsSaves> {
public:
    AssistantsSaves(Engine::PreferenceStore& store, std::string guid) : SavedObject(store, std::move(guid)) {}

    float Speed() const { return _stats.Speed(); }
    // Reads the same field that `SetCapacity` writes, despite the different name.
    int StackCapacity() const { return _stats.Capacity(); }
    int CapacityLevel() const { return _stats.CapacityLevel(); }
    int SpeedLevel() const { return _stats.SpeedLevel(); }
    int Count() const { return _stats.Count(); }

    void SetSpeed(float value) { _stats.SetSpeed(value); }
    void SetCapacity(int value) { _stats.SetCapacity(value); }
    void SetCapacityLevel(int value) { _stats.SetCapacityLevel(value); }
    void SetSpeedLevel(int value) { _stats.SetSpeedLevel(value); }
    void SetCount(int value) { _stats.SetCount(value); }

protected:
    // `Load` calls this only after every member was read without a fault, so a damaged document
    // leaves `_stats` as it was.
    void OnLoad(const AssistantsSaves& loadedObject) override { _stats = loadedObject._stats; }
    nlohmann::ordered_json ToDocument() const override;
    std::unique_ptr<AssistantsSaves> FromDocument(const nlohmann::ordered_json& document) const override;

private:
    AssistantStats _stats;
};

}  // namespace Brenvik::IdleGame::Model
