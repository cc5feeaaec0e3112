/*
 * Getters and setters pass straight through to one Progress value, so a change is held in
 * `_progress` and no setter here asks for it to be written. FromDocument builds a separate
 * instance from stored data, and OnLoad copies the progress out of such an instance into this one.
 */
#pragma once
// The map-wide tutorial's record: one stored `Progress` object under the tutorial presenter's key.
#include <string>

#include "IdleGame/Model/Progress.h"
#include "IdleGame/Model/SavedObject.h"

namespace Brenvik::IdleGame::Model {

/// Stored as {"_progress": {...}}; all fields 0 or false when nothing is stored.
class TutorialProgress : public SavedObject<TutorialProgress> {
public:
    TutorialProgress(Engine::PreferenceStore& store, std::string guid)
        : SavedObject(store, std::move(guid)) {}

    int TutorialLevel() const { return _progress.TutorialLevel(); }
    int PassedPrisonersCount() const { return _progress.PassedPrisonersCount(); }
    bool IsHrBuyed() const { return _progress.IsHrBuyed(); }
    bool IsTutorialCompleted() const { return _progress.IsTutorialCompleted(); }
    int PoolLevel() const { return _progress.PoolLevel(); }
    int ArrowLevel() const { return _progress.ArrowLevel(); }

    void SetTutorialLevel(int value) { _progress.SetTutorialLevel(value); }
    void SetPassedPrisonersCount(int value) { _progress.SetPassedPrisonersCount(value); }
    void SetHRBuyed() { _progress.SetHRBuyed(); }
    void SetTutorialComplete() { _progress.SetTutorialComplete(); }
    void SetPoollevel(int value) { _progress.SetPoollevel(value); }
    void SetArrowLevel(int value) { _progress.SetArrowLevel(value); }

protected:
    // Takes over only the progress: the store and guid given at construction stay, and whatever
    // was held before is replaced whole, not merged.
    void OnLoad(const TutorialProgress& loadedObject) override { _progress = loadedObject._progress; }
    nlohmann::ordered_json ToDocument() const override;
    std::unique_ptr<TutorialProgress> FromDocument(const nlohmann::ordered_json& document) const override;

private:
    Progress _progress;
};

}  // namespace Brenvik::IdleGame::Model
