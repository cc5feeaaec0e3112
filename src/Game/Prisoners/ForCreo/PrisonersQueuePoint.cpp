/*
 * Keeps a place's occupied flag from its trigger volume: a body whose object has a Prisoner marks
 * it taken and is announced through TriggerIn, and one leaving frees it.
 */
#include "Game/Prisoners/ForCreo/PrisonersQueuePoint.h"

#include "Engine/Physics/Volume.h"
#include "Game/Prisoners/Prisoner.h"

namespace ForCreo {

void PrisonersQueuePoint::Awake() {
    if (auto* volume = GetComponent<Engine::Volume>()) volume->SetTrigger(true);
}

void PrisonersQueuePoint::OnVolumeEnter(Engine::Volume& other) {
    if (Prisoner* prisoner = other.Object().GetComponent<Prisoner>()) {
        _isEmpty = false;
        TriggerIn.Invoke(prisoner);
    }
}

void PrisonersQueuePoint::OnVolumeExit(Engine::Volume& other) {
    if (other.Object().GetComponent<Prisoner>() != nullptr) _isEmpty = true;
}

}  // namespace ForCreo
