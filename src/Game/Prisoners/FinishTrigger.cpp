/*
 * Makes its volume a trigger and reports the prisoners found in it, ignoring bodies without a
 * PrisonerMover.
 */
#include "Game/Prisoners/FinishTrigger.h"

#include "Engine/Physics/Volume.h"
#include "Game/Prisoners/PrisonerMover.h"

void FinishTrigger::Awake() {
    if (auto* volume = GetComponent<Engine::Volume>()) volume->SetTrigger(true);
}

void FinishTrigger::Report(Engine::Volume& other) {
    if (auto* prisoner = other.Object().GetComponent<PrisonerMover>()) Reached.Invoke(prisoner);
}
