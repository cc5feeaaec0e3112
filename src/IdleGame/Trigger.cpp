#include "IdleGame/Trigger.h"

#include "Engine/Physics/Volume.h"

namespace Brenvik::IdleGame {

namespace {

// The marker on the body's own object only, and never a null match for an empty registration.
template <typename Marker>
bool IsRegistered(const Engine::Volume& body, const Engine::Ref<Marker>& registered) {
    const Marker* marker = body.Object().GetComponent<Marker>();
    return marker != nullptr && registered.Get() == marker;
}

}  // namespace

void Trigger::Awake() {
    _collider = GetComponent<Engine::Volume>();
    if (_collider) _collider->SetTrigger(true);
}

void Trigger::OnVolumeEnter(Engine::Volume& other) {
    if (auto* player = other.Object().GetComponent<PlayerCollision>(); player && !IsTrigger()) {
        _playerCollision = player;
        Enter.Invoke();
    }
    if (auto* assistant = other.Object().GetComponent<AssistantCollision>(); assistant && !IsTrigger()) {
        _assistantCollision = assistant;
        Enter.Invoke();
    }
}

void Trigger::OnVolumeStay(Engine::Volume& other) {
    if (IsRegistered(other, _playerCollision) || IsRegistered(other, _assistantCollision)) Stay.Invoke();
}

void Trigger::OnVolumeExit(Engine::Volume& other) {
    if (IsRegistered(other, _playerCollision)) {
        _playerCollision.Reset();
        Exit.Invoke();
    }
    if (IsRegistered(other, _assistantCollision)) {
        _assistantCollision.Reset();
        Exit.Invoke();
    }
}

}  // namespace Brenvik::IdleGame
