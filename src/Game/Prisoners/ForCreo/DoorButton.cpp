/*
 * Turns the bodies on a button into a single press and release. _carriers holds the players and
 * assistants inside: the first to enter raises Reached, the last to go raises Exit, and physics
 * steps in between raise Stay. _isReached keeps the pressed state, so a release is raised once.
 */
#include "Game/Prisoners/ForCreo/DoorButton.h"

#include <algorithm>

#include "Engine/Physics/Volume.h"
#include "IdleGame/AssistantCollision.h"
#include "IdleGame/PlayerCollision.h"

namespace ForCreo {

void DoorButton::Reflect(Engine::Reflector& r) {
    r.Field("_button", _button);
}

void DoorButton::Awake() {
    if (auto* volume = GetComponent<Engine::Volume>()) volume->SetTrigger(true);
}

bool DoorButton::IsCarrier(const Engine::Volume& body) {
    return body.Object().GetComponent<Brenvik::IdleGame::PlayerCollision>() != nullptr ||
           body.Object().GetComponent<Brenvik::IdleGame::AssistantCollision>() != nullptr;
}

void DoorButton::ChangeButtonState(bool pressed) {
    _isReached = pressed;
    if (auto* button = _button.Get())
        button->SetLocalPosition(pressed ? glm::vec3(0.0f) : glm::vec3(0, 0.1f, 0));
}

void DoorButton::OnVolumeEnter(Engine::Volume& other) {
    if (!IsCarrier(other)) return;
    // Done before the emptiness test, or a carrier that was destroyed or disabled on the button
    // would make it look occupied and swallow this press.
    ForgetGone();
    const bool wasEmpty = _carriers.empty();
    if (std::find(_carriers.begin(), _carriers.end(), Engine::Ref<Engine::Volume>(&other)) == _carriers.end())
        _carriers.emplace_back(&other);
    if (wasEmpty) {
        ChangeButtonState(true);
        Reached.Invoke();
    }
}

void DoorButton::OnVolumeExit(Engine::Volume& other) {
    const auto before = _carriers.size();
    std::erase(_carriers, Engine::Ref<Engine::Volume>(&other));
    // A body that was not counted on entry cannot release the button.
    if (_carriers.size() == before) return;
    ForgetGone();
    if (_carriers.empty() && _isReached) {
        ChangeButtonState(false);
        Exit.Invoke();
    }
}

void DoorButton::ForgetGone() {
    std::erase_if(_carriers,
                  [](const Engine::Ref<Engine::Volume>& v) { return !v || !v->IsActiveAndEnabled(); });
}

void DoorButton::FixedUpdate() {
    if (!_isReached) return;
    // Catches carriers destroyed or disabled while inside, so the release does not depend on an
    // exit call.
    ForgetGone();
    if (_carriers.empty()) {
        ChangeButtonState(false);
        Exit.Invoke();
        return;
    }
    Stay.Invoke();
}

}  // namespace ForCreo
