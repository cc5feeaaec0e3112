/*
 * Turns volume contacts into buyer events; a contact whose object has no `Buyer` is dropped, so
 * listeners get a non-null pointer.
 */
#include "Game/Prisoners/StoreCollisionHandler.h"

#include "Engine/Physics/Volume.h"

void StoreCollisionHandler::Awake() {
    if (auto* volume = GetComponent<Engine::Volume>()) volume->SetTrigger(true);
}

void StoreCollisionHandler::OnVolumeStay(Engine::Volume& other) {
    if (auto* buyer = other.Object().GetComponent<Buyer>()) Triggered.Invoke(buyer);
}

void StoreCollisionHandler::OnVolumeExit(Engine::Volume& other) {
    if (auto* buyer = other.Object().GetComponent<Buyer>()) Left.Invoke(buyer);
}
