/*
 * Keeps one tutorial record in the world's preferences under this component's GUID. Awake creates
 * it, Start loads it and then raises Loaded, and each setter changes the record in memory and
 * saves it straight away. The setters use the record unchecked, so they must not be called before
 * Awake.
 */
#include "IdleGame/TutorialSavePresenter.h"

#include "Engine/Core/World.h"

namespace Brenvik::IdleGame {

void TutorialSavePresenter::Awake() {
    _tutorialProgress = std::make_unique<Model::TutorialProgress>(GetWorld().Prefs(), GUID());
}

void TutorialSavePresenter::Start() {
    _tutorialProgress->Load();
    // Raised after the load, so handlers read the stored values; a listener has to subscribe
    // before Start to hear it.
    Loaded.Invoke();
}

void TutorialSavePresenter::SetTutorialLevel() {
    // Counts on from the value in memory, say 2 to 3, so the stored record must have been loaded
    // first.
    _tutorialProgress->SetTutorialLevel(_tutorialProgress->TutorialLevel() + 1);
    _tutorialProgress->Save();
}

void TutorialSavePresenter::SetPoollevel(int value) {
    _tutorialProgress->SetPoollevel(value);
    _tutorialProgress->Save();
}

void TutorialSavePresenter::SetArrowLevel(int value) {
    _tutorialProgress->SetArrowLevel(value);
    _tutorialProgress->Save();
}

void TutorialSavePresenter::SetPassedPrisonersCount() {
    _tutorialProgress->SetPassedPrisonersCount(_tutorialProgress->PassedPrisonersCount() + 1);
    _tutorialProgress->Save();
}

void TutorialSavePresenter::SetHRBuyed() {
    _tutorialProgress->SetHRBuyed();
    _tutorialProgress->Save();
}

void TutorialSavePresenter::SetTutorialComplete() {
    _tutorialProgress->SetTutorialComplete();
    _tutorialProgress->Save();
}

}  // namespace Brenvik::IdleGame
