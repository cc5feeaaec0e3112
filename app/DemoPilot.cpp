#include "DemoPilot.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Engine/Core/SceneNode.h"
#include "Game/Player/PlayerMovement.h"
#include "IdleGame/IPlayerMovement.h"
#include "IdleGame/StackPresenterTrigger.h"

namespace Gaolkeeper {
namespace {

using Brenvik::IdleGame::StackPresenter;
using Brenvik::IdleGame::Model::StackableObject;

/// Within this distance of a zone's centre (on the floor) the thumb lets go.
constexpr float Near = 0.3f;
/// A zone not reached in this time is given up for the next one.
constexpr double MaxWalkSeconds = 20.0;
/// The player's stack unchanged this long (or three interaction periods, if longer) ends a visit.
constexpr double QuietSeconds = 1.0;

glm::vec2 OnFloor(const glm::vec3& p) {
    return {p.x, p.z};
}

}  // namespace

DemoPilot::DemoPilot(Engine::World& world, glm::vec2 screen, std::ostream& out)
    : _world(world), _thumbHome(screen.x * 0.5f, screen.y * 0.75f), _out(out) {
    Engine::Scene& scene = world.ActiveScene();
    FindParts(scene);
    if (!_missing.empty()) return;
    Subscribe(scene);
    _lastCount = _player->Count();
    _zone = _zones.size() - 1;
    HeadForNextZone();
}

void DemoPilot::FindParts(Engine::Scene& scene) {
    auto* mover = scene.FindComponent<Brenvik::IdleGame::IPlayerMovement>();
    _player = mover ? mover->GetComponent<StackPresenter>() : nullptr;
    _joystick = scene.FindComponent<Engine::Joystick>();
    for (auto* zone : scene.FindComponents<Brenvik::IdleGame::StackInteractableZone>())
        _zones.emplace_back(zone);
    if (!_player)
        _missing = "no player (a body with a mover and a stack)";
    else if (!_joystick)
        _missing = "no joystick";
    else if (_zones.empty())
        _missing = "no stack-interactable zone";
}

void DemoPilot::Subscribe(Engine::Scene& scene) {
    // A player-style view raises no `Added`, a storage view raises it only when the item lands, so
    // the player listens to both and counts an item once.
    for (auto* event : {&_player->AddedForTutorial, &_player->Added})
        _subscriptions.push_back(event->Subscribe([this](StackableObject* item) { OnPlayerGains(item); }));
    _subscriptions.push_back(
        _player->Removed.Subscribe([this](StackableObject* item) { OnPlayerLoses(item); }));
    for (StackPresenter* stack : scene.FindComponents<StackPresenter>()) {
        if (stack == _player.Get()) continue;
        for (auto* event : {&stack->AddedForTutorial, &stack->Added})
            _subscriptions.push_back(
                event->Subscribe([this, stack](StackableObject* item) { OnStackGains(*stack, item); }));
    }
}

void DemoPilot::OnPlayerGains(StackableObject* item) {
    if (!_held.insert(item).second) return;
    std::erase_if(_handedOver, [item](const HandedOver& h) { return h.item == item; });
    Print(fmt::format("player takes an item at {} ({})", Place(), Carries()));
}

void DemoPilot::OnPlayerLoses(StackableObject* item) {
    _held.erase(item);
    Engine::SceneObject* view = item->View() ? &item->View()->Object() : nullptr;
    _handedOver.push_back({item, view, Place()});
}

void DemoPilot::OnStackGains(const StackPresenter& stack, StackableObject* item) {
    auto given = std::find_if(_handedOver.begin(), _handedOver.end(),
                              [item](const HandedOver& h) { return h.item == item; });
    if (given == _handedOver.end()) return;  // not from the player (a printer filling its tray)
    Print(fmt::format("{} takes an item ({} holds {}/{})", given->zone, stack.Object().Path(), stack.Count(),
                      stack.Capacity()));
    _handedOver.erase(given);
}

void DemoPilot::ReportThrownAway() {
    // An item let go of that reached no stack and whose object is gone was destroyed by the zone.
    std::erase_if(_handedOver, [this](const HandedOver& h) {
        if (h.view) return false;
        Print(fmt::format("item thrown away at {}", h.zone));
        return true;
    });
}

void DemoPilot::BeforeFrame() {
    if (!_missing.empty() || !_player || !_joystick) return;
    ReportThrownAway();
    if (!_zones[_zone]) return HeadForNextZone();
    if (_phase == Phase::Walking)
        Walk();
    else
        Wait();
}

void DemoPilot::Walk() {
    const glm::vec2 away = OnFloor(_zones[_zone]->Node().Position()) - OnFloor(_player->Node().Position());
    if (glm::length(away) < Near) {
        _joystick->PointerUp();
        _phase = Phase::Waiting;
        _phaseStart = _lastChange = Now();
        _lastCount = _player->Count();
        _changed = false;
        return;
    }
    if (Now() - _phaseStart > MaxWalkSeconds) {
        Print(fmt::format("player cannot reach {}", _zones[_zone]->Object().Path()));
        return HeadForNextZone();
    }
    Push(glm::normalize(away));
}

void DemoPilot::Wait() {
    const int count = _player->Count();
    if (count != _lastCount) {
        _lastCount = count;
        _lastChange = Now();
        _changed = true;
    }
    const bool fullOrEmpty = count == 0 || count >= _player->Capacity();
    const double quiet = std::max(QuietSeconds, 3.0 * _zones[_zone]->InteracionTime());
    if ((_changed && fullOrEmpty) || Now() - _lastChange >= quiet) HeadForNextZone();
}

void DemoPilot::HeadForNextZone() {
    for (std::size_t tried = 0; tried < _zones.size(); ++tried) {
        _zone = (_zone + 1) % _zones.size();
        if (!_zones[_zone]) continue;
        _phase = Phase::Walking;
        _phaseStart = Now();
        Print(fmt::format("player walks to {}", _zones[_zone]->Object().Path()));
        return;
    }
    _joystick->PointerUp();
    _missing = "no stack-interactable zone left";
}

void DemoPilot::Push(glm::vec2 direction) {
    // The mover turns the joystick by 45 degrees onto the map, so the push that walks along floor
    // (x, z) is (x - z, x + z) / sqrt 2; screen y grows downward, the joystick's vertical upward.
    constexpr float k = PlayerMovement::Diagonal;
    const glm::vec2 push{k * (direction.x - direction.y), k * (direction.x + direction.y)};
    if (!_joystick->Dragged()) _joystick->PointerDown(_thumbHome);
    _joystick->Drag(_joystick->Origin() + glm::vec2(push.x, -push.y) * _joystick->Radius());
}

std::string DemoPilot::Place() const {
    for (const auto& zone : _zones) {
        auto* trigger = zone ? zone->GetComponent<Brenvik::IdleGame::StackPresenterTrigger>() : nullptr;
        if (!trigger) continue;
        for (const auto& entry : trigger->EnteredObjects())
            if (entry.carrier.Get() == _player.Get()) return zone->Object().Path();
    }
    return _zones[_zone] ? _zones[_zone]->Object().Path() : "a vanished zone";
}

std::string DemoPilot::Carries() const {
    return fmt::format("carries {}/{}", _player->Count(), _player->Capacity());
}

void DemoPilot::Print(const std::string& line) const {
    _out << fmt::format("{:6.2f} s  {}\n", Now(), line);
}

double DemoPilot::Now() const {
    return _world.GetTime().Elapsed();
}

}  // namespace Gaolkeeper
