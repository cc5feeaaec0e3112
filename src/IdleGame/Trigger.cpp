/*
 * Turns raw overlap reports into Enter, Stay and Exit, in one of two modes picked by
 * _everyCarrier. By default a single player or assistant marker is registered on entry and has to
 * leave before another is admitted. In the other mode _carriers lists the volumes inside, and the
 * events follow that list becoming filled or empty. Since a carrier can vanish without an exit
 * report, FixedUpdate prunes the list and raises the Exit that would otherwise be lost.
 */
#include "IdleGame/Trigger.h"

#include <algorithm>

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

void Trigger::Reflect(Engine::Reflector& r) {
    r.Field("_everyCarrier", _everyCarrier);
}

void Trigger::Awake() {
    _collider = GetComponent<Engine::Volume>();
    if (_collider) _collider->SetTrigger(true);
}

bool Trigger::IsCarrier(const Engine::Volume& body) {
    return body.Object().GetComponent<PlayerCollision>() != nullptr ||
           body.Object().GetComponent<AssistantCollision>() != nullptr;
}

bool Trigger::IsTrigger() const {
    // The list may still hold carriers that vanished since the last pruning, so the queries filter
    // them out themselves instead of testing for an empty list.
    if (_everyCarrier)
        return std::any_of(_carriers.begin(), _carriers.end(),
                           [](const Engine::Ref<Engine::Volume>& v) { return v && v->IsActiveAndEnabled(); });
    return _playerCollision || _assistantCollision;
}

bool Trigger::HoldsPlayer() const {
    if (_everyCarrier)
        return std::any_of(_carriers.begin(), _carriers.end(), [](const Engine::Ref<Engine::Volume>& v) {
            return v && v->IsActiveAndEnabled() && v->Object().GetComponent<PlayerCollision>() != nullptr;
        });
    return static_cast<bool>(_playerCollision);
}

int Trigger::Occupants() const {
    if (_everyCarrier)
        return static_cast<int>(
            std::count_if(_carriers.begin(), _carriers.end(),
                          [](const Engine::Ref<Engine::Volume>& v) { return v && v->IsActiveAndEnabled(); }));
    return IsTrigger() ? 1 : 0;
}

void Trigger::ForgetGone() {
    // The order of the remaining carriers is kept, so when the first one goes, the next in order
    // of entry takes over the Stay reports.
    std::erase_if(_carriers,
                  [](const Engine::Ref<Engine::Volume>& v) { return !v || !v->IsActiveAndEnabled(); });
}

void Trigger::FixedUpdate() {
    // A carrier switched off or destroyed inside leaves without an exit report.
    if (!_everyCarrier || _carriers.empty()) return;
    ForgetGone();
    // The list was filled on the way in, so this fires once, in the step that removes the last
    // carrier; later steps return early.
    if (_carriers.empty()) Exit.Invoke();
}

void Trigger::OnVolumeEnter(Engine::Volume& other) {
    if (_everyCarrier) {
        if (!IsCarrier(other)) return;
        // Vanished carriers are dropped before wasEmpty is read, so it tells whether a live one is
        // inside.
        ForgetGone();
        const bool wasEmpty = _carriers.empty();
        // A body reported as entering twice keeps a single entry, and Occupants counts it once.
        if (std::find(_carriers.begin(), _carriers.end(), Engine::Ref<Engine::Volume>(&other)) ==
            _carriers.end())
            _carriers.emplace_back(&other);
        if (wasEmpty) Enter.Invoke();
        return;
    }
    if (auto* player = other.Object().GetComponent<PlayerCollision>(); player && !IsTrigger()) {
        // The registration precedes the event, so an Enter handler can already ask HoldsPlayer.
        _playerCollision = player;
        Enter.Invoke();
    }
    // IsTrigger is asked afresh here: a body with both markers has just been registered as the
    // player and is not registered as an assistant too.
    if (auto* assistant = other.Object().GetComponent<AssistantCollision>(); assistant && !IsTrigger()) {
        _assistantCollision = assistant;
        Enter.Invoke();
    }
}

void Trigger::OnVolumeStay(Engine::Volume& other) {
    if (_everyCarrier) {
        // One report per physics step, however many carriers stand inside: the first one's.
        if (!_carriers.empty() && _carriers.front().Get() == &other) Stay.Invoke();
        return;
    }
    if (IsRegistered(other, _playerCollision) || IsRegistered(other, _assistantCollision)) Stay.Invoke();
}

void Trigger::OnVolumeExit(Engine::Volume& other) {
    if (_everyCarrier) {
        const auto before = _carriers.size();
        std::erase(_carriers, Engine::Ref<Engine::Volume>(&other));
        // An unchanged size means the body was not listed, being no carrier or already pruned;
        // going on could raise Exit a second time for an empty list.
        if (_carriers.size() == before) return;
        ForgetGone();
        if (_carriers.empty()) Exit.Invoke();
        return;
    }
    // Compares the marker itself, not just its type, so an ignored visitor walking out does not
    // free the place of the registered one.
    if (IsRegistered(other, _playerCollision)) {
        // Cleared before the event, so an Exit handler already sees IsTrigger as false and may
        // find the place free.
        _playerCollision.Reset();
        Exit.Invoke();
    }
    if (IsRegistered(other, _assistantCollision)) {
        _assistantCollision.Reset();
        Exit.Invoke();
    }
}

}  // namespace Brenvik::IdleGame
