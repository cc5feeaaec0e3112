/*
 * Hires the worker once, through its buy zone or a direct call, and passes speed, capacity and
 * movement orders to the agent and stack found in Awake. Either part may be absent; its orders are
 * then dropped.
 */
#include "Game/Assistants/Assistant.h"

#include "Engine/Navigation/NavAgent.h"
#include "Game/Player/PlayerMovement.h"
#include "IdleGame/AssistantBuyZone.h"
#include "IdleGame/PlayerStackPresenter.h"

void Assistant::Reflect(Engine::Reflector& r) {
    r.Field("_speed", _speed, Engine::Range{0, 100});
    r.Field("_buyZone", _buyZone);
    r.Field("_player", _player);
}

void Assistant::Awake() {
    _agent = GetComponent<Engine::NavAgent>();
    _stackPresenter = GetComponent<Brenvik::IdleGame::PlayerStackPresenter>();
}

void Assistant::OnEnable() {
    auto* zone = _buyZone.Get();
    if (!zone) return;
    _unlocked = zone->Unlocked.Subscribe([this](Brenvik::IdleGame::BuyZonePresenter*) { Hire(); });
    // The zone may have replayed its purchase before this assistant was switched on.
    if (zone->IsUnlocked()) Hire();
}

void Assistant::OnDisable() {
    _unlocked.Reset();
}

int Assistant::Capacity() const {
    const auto* stack = _stackPresenter.Get();
    return stack ? stack->Capacity() : 0;
}

void Assistant::ChangeSpeed(float targetSpeed) {
    _speed = targetSpeed;
    if (auto* agent = _agent.Get()) agent->SetSpeed(targetSpeed);
}

void Assistant::ChangeCapacity(int target) {
    if (auto* stack = _stackPresenter.Get()) stack->ChangeCapacity(target);
}

void Assistant::Move(glm::vec3 position) {
    // Counted even without an agent, since the count stands for orders given, not walks begun.
    ++_moveCount;
    if (auto* agent = _agent.Get()) agent->SetDestination(position);
}

void Assistant::Hire() {
    if (_hired) return;
    // Set before the calls below, so a Hire made from inside OnHired or a listener returns at
    // once, and listeners already see IsHired as true.
    _hired = true;
    OnHired();
    Hired.Invoke();
}
