/*
 * Awake creates the record; Start loads it and settles area mask, capacity and speed in one
 * direction or the other: a usable stored value goes to the scene object, otherwise the scene's
 * value goes into the record. Later the purchase handlers change record and scene together and
 * save as their last step. They use the record without a null check, so they must not be called
 * before Awake.
 */
#include "IdleGame/PlayerSavePresenter.h"

#include <cmath>

#include "Engine/Core/World.h"
#include "Engine/Navigation/NavAgent.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "IdleGame/StackPresenter.h"

namespace Brenvik::IdleGame {

void PlayerSavePresenter::Reflect(Engine::Reflector& r) {
    GUIDComponent::Reflect(r);
    r.Field("_stackPresenter", _stackPresenter);
    r.Field("_playerAgent", _playerAgent);
    r.Field("_softCurrencyHolder", _softCurrencyHolder);
}

void PlayerSavePresenter::Awake() {
    _playerSaves = std::make_unique<Model::PlayerSaves>(GetWorld().Prefs(), GUID());
}

void PlayerSavePresenter::Start() {
    _playerSaves->Load();
    ApplyAreaMask();
    ApplyCapacity();
    ApplySpeed();
    // Done before Loaded is raised, so its listeners do not read level 0, and so that a purchase
    // of level 1 matches in OnLevelUnlocked.
    if (_playerSaves->CurrentLevel() == 0) _playerSaves->SetCurrentLevel(1);
    Loaded.Invoke();
}

// A stored value of 0 means the record never took it from the scene. A negative or non-finite one
// can only come from a damaged file, and is treated the same way rather than given to the player.

void PlayerSavePresenter::ApplyAreaMask() {
    Engine::NavAgent* agent = _playerAgent.Get();
    if (!agent) return;
    if (_playerSaves->AreaMask() != 0)
        agent->SetAreaMask(_playerSaves->AreaMask());
    else
        _playerSaves->SetAreaMask(agent->AreaMask());
}

void PlayerSavePresenter::ApplyCapacity() {
    StackPresenter* stack = _stackPresenter.Get();
    if (!stack) return;
    if (_playerSaves->StackCapacity() > 0)
        stack->ChangeCapacity(_playerSaves->StackCapacity());
    else
        _playerSaves->SetCapacity(stack->Capacity());
}

void PlayerSavePresenter::ApplySpeed() {
    Engine::NavAgent* agent = _playerAgent.Get();
    if (!agent) return;
    const float stored = _playerSaves->Speed();
    // The sign test alone would let infinity through, as it is greater than 0; NaN fails both
    // tests.
    if (std::isfinite(stored) && stored > 0.0f)
        agent->SetSpeed(stored);
    else
        _playerSaves->SetSpeed(agent->Speed());
}

int PlayerSavePresenter::Money() const {
    const SoftCurrencyHolder* holder = _softCurrencyHolder.Get();
    return holder ? holder->Value() : 0;
}

void PlayerSavePresenter::SetTutorialComplete() {
    _playerSaves->SetTutorialComplete();
    _playerSaves->Save();
}

void PlayerSavePresenter::OnLevelUnlocked(int maskId, int levelNumber) {
    // With current level 2, buying level 2 stores level 3; a repeated call for 2 then finds 3 and
    // returns here.
    if (levelNumber != _playerSaves->CurrentLevel()) return;
    if (Engine::NavAgent* agent = _playerAgent.Get()) agent->SetAreaMask(maskId);
    _playerSaves->SetCurrentLevel(levelNumber + 1);
    // Read back from the agent, so the record holds the mask the agent reports; without an agent
    // `maskId` itself is stored.
    _playerSaves->SetAreaMask(_playerAgent ? _playerAgent->AreaMask() : maskId);
    _playerSaves->Save();
}

void PlayerSavePresenter::OnSpeedUpgraded(int level, float value, int price) {
    _playerSaves->SetSpeedLevel(level);
    _playerSaves->SetSpeed(value);
    if (Engine::NavAgent* agent = _playerAgent.Get()) agent->SetSpeed(value);
    Spend(price);
    _playerSaves->Save();
}

void PlayerSavePresenter::OnCapacityUpgraded(int level, int value, int price) {
    _playerSaves->SetCapacityLevel(level);
    _playerSaves->SetCapacity(value);
    if (StackPresenter* stack = _stackPresenter.Get()) stack->ChangeCapacity(value);
    Spend(price);
    _playerSaves->Save();
}

void PlayerSavePresenter::Spend(int price) {
    // Without a holder nothing is paid, yet the calling upgrade is still applied and saved.
    if (SoftCurrencyHolder* holder = _softCurrencyHolder.Get()) holder->Spend(price);
}

}  // namespace Brenvik::IdleGame
