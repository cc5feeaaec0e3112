/*
 * Makes its own volume a trigger on waking, then opens the referenced panel for bodies whose own
 * object carries a PlayerCollision.
 */
#include "Ads/SuitcaseTrigger.h"

#include "Ads/SuitcasePanel.h"
#include "Engine/Physics/Volume.h"
#include "IdleGame/PlayerCollision.h"

void SuitcaseTrigger::Awake() {
    if (auto* volume = GetComponent<Engine::Volume>()) volume->SetTrigger(true);
}

void SuitcaseTrigger::OnVolumeEnter(Engine::Volume& other) {
    if (!other.Object().GetComponent<Brenvik::IdleGame::PlayerCollision>()) return;
    if (auto* panel = suitcasePanel.Get()) panel->Open();
}
