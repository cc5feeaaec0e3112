/*
 * Filters volume contacts down to prisoners and raises events without arguments, so a listener
 * learns that a prisoner moved but not which one.
 */
#include "Game/Prisoners/TriggerForPrisoners.h"

#include "Engine/Physics/Volume.h"
#include "Game/Prisoners/PrisonerMover.h"

namespace Brenvik::IdleGame {

namespace {

// Shared by the three callbacks, so entering, staying and leaving use the same test.
bool IsPrisoner(const Engine::Volume& other) {
    return other.Object().GetComponent<PrisonerMover>() != nullptr;
}

}  // namespace

void TriggerForPrisoners::Awake() {
    if (auto* volume = GetComponent<Engine::Volume>()) volume->SetTrigger(true);
}

void TriggerForPrisoners::OnVolumeEnter(Engine::Volume& other) {
    if (IsPrisoner(other)) Enter.Invoke();
}

void TriggerForPrisoners::OnVolumeStay(Engine::Volume& other) {
    if (IsPrisoner(other)) Stay.Invoke();
}

void TriggerForPrisoners::OnVolumeExit(Engine::Volume& other) {
    if (IsPrisoner(other)) Exit.Invoke();
}

}  // namespace Brenvik::IdleGame
