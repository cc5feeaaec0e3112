/*
 * Carries a bill from payment through its flight and back to its pile, switching its physics off
 * for the trip. The object's active state and `_isCollected` together tell lying, flying and
 * pooled bills apart.
 */
#include "Game/Economy/Money.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Economy/MoneySpawner.h"

void Money::Reflect(Engine::Reflector& r) {
    r.Field("_reward", _reward, Engine::Range{1, 1000000});
}

void Money::OnEnable() {
    _collider = GetComponent<Engine::Volume>();
    _body = GetComponent<Engine::RigidBody>();
}

void Money::SetMoneySpawner(MoneySpawner* spawner) {
    _moneySpawner = spawner;
}

void Money::DisableRigidbody(float delay) {
    StartTask(Freeze(delay));
}

Engine::Task Money::Freeze(float delay) {
    co_await Engine::Wait::Seconds(delay);
    if (Engine::RigidBody* body = _body.Get()) body->SetKinematic(true);
}

void Money::OnCollected(Engine::SceneNode& target) {
    _isCollected = true;
    const float flight = GetRandom().Range(MinDelay, MaxDelay);
    SetPhysicsEnabled(false);
    Node().SetParent(&target, true);
    // Shrinking ends at two thirds of the flight: a 0.45 s flight shrinks in 0.3 s.
    Engine::Tweens::Scale(Node(), glm::vec3(TargetScale), flight / 1.5f);
    // Counted off at payment, not on arrival, so the pile has room again while this bill still
    // flies.
    if (MoneySpawner* spawner = _moneySpawner.Get()) spawner->ReduceCount();
    Engine::Ref<Money> self = this;
    Engine::Tweens::LocalMove(Node(), glm::vec3(0.0f), flight).OnComplete([self] {
        if (Money* bill = self.Get()) bill->ReturnToPile();
    });
}

void Money::ReturnToPile() {
    Object().SetActive(false);
    if (Engine::SceneNode* pile = _moneyConteiner.Get()) Node().SetParent(pile, true);
    // Also undoes the freeze from the last landing, so the body can fall at its next drop.
    SetPhysicsEnabled(true);
}

void Money::SetPhysicsEnabled(bool enabled) {
    if (Engine::Volume* collider = _collider.Get()) collider->SetEnabled(enabled);
    if (Engine::RigidBody* body = _body.Get()) body->SetKinematic(!enabled);
}
