#pragma once
// Keeps the map-wide tutorial's record: read before the first frame, written at every change.
#include <memory>

#include "Engine/Core/Event.h"
#include "IdleGame/GUIDComponent.h"
#include "IdleGame/Model/TutorialProgress.h"
#include "IdleGame/StartOrder.h"

namespace Brenvik::IdleGame {

/// The tutorial's save presenter: each setter changes one field and writes the record at once.
class TutorialSavePresenter : public GUIDComponent {
public:
    static constexpr const char* TypeName = "TutorialSavePresenter";
    static constexpr int ExecutionOrder = StartOrder::TutorialRecord;

    /// The record has been read.
    Engine::Event<> Loaded;

    void Awake() override;
    void Start() override;

    int TutorialLevel() const { return _tutorialProgress ? _tutorialProgress->TutorialLevel() : 0; }
    int PoolLevel() const { return _tutorialProgress ? _tutorialProgress->PoolLevel() : 0; }
    int ArrowLevel() const { return _tutorialProgress ? _tutorialProgress->ArrowLevel() : 0; }
    int PassedPrisonersCount() const {
        return _tutorialProgress ? _tutorialProgress->PassedPrisonersCount() : 0;
    }
    bool IsHrBuyed() const { return _tutorialProgress && _tutorialProgress->IsHrBuyed(); }
    bool IsTutorialCompleted() const { return _tutorialProgress && _tutorialProgress->IsTutorialCompleted(); }

    /// The next tutorial step (adds 1).
    void SetTutorialLevel();
    void SetPoollevel(int value);
    void SetArrowLevel(int value);
    /// One more prisoner passed (adds 1).
    void SetPassedPrisonersCount();
    void SetHRBuyed();
    void SetTutorialComplete();

private:
    std::unique_ptr<Model::TutorialProgress> _tutorialProgress;
};

}  // namespace Brenvik::IdleGame
