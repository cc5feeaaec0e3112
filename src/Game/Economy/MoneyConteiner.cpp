#include "Game/Economy/MoneyConteiner.h"

#include "Engine/Physics/Volume.h"
#include "Game/Economy/Money.h"
#include "IdleGame/PlayerCollision.h"
#include "IdleGame/SoftCurrencyHolder.h"

using Brenvik::IdleGame::PlayerCollision;
using Brenvik::IdleGame::SoftCurrencyHolder;

void MoneyConteiner::Reflect(Engine::Reflector& r) {
    r.Field("_cooldawn", _cooldawn, Engine::Range{0.02, 60});
}

void MoneyConteiner::GetMoney(SoftCurrencyHolder& playerBalance, Engine::SceneNode& target) {
    // Each entry starts a sweep at once; one left over from an entry the player has since walked out
    // of would otherwise run beside it and sweep twice as often.
    _collecting.Stop();
    _collecting = StartTask(Collect(&playerBalance, &target));
}

std::vector<Money*> MoneyConteiner::Bills() const {
    std::vector<Money*> bills;
    for (Engine::SceneNode* child : Node().Children())
        if (auto* bill = child->Object().GetComponent<Money>()) bills.push_back(bill);
    return bills;
}

bool MoneyConteiner::HoldsLyingBill() const {
    for (Engine::SceneNode* child : Node().Children())
        if (auto* bill = child->Object().GetComponent<Money>(); bill && bill->IsLying()) return true;
    return false;
}

void MoneyConteiner::OnVolumeEnter(Engine::Volume& other) {
    const auto* player = other.Object().GetComponent<PlayerCollision>();
    SoftCurrencyHolder* balance = player ? player->PlayerBalance() : nullptr;
    if (!balance) return;
    _player = &other;
    ChangeWorking(true);
    GetMoney(*balance, other.Node());
}

void MoneyConteiner::OnVolumeExit(Engine::Volume& other) {
    if (!other.Object().GetComponent<PlayerCollision>()) return;
    _player.Reset();
    ChangeWorking(false);
}

void MoneyConteiner::OnDisable() {
    _player.Reset();
    ChangeWorking(false);
}

Engine::Task MoneyConteiner::Collect(Engine::Ref<SoftCurrencyHolder> balance,
                                     Engine::Ref<Engine::SceneNode> target) {
    while (true) {
        // The physics world sends no exit for a body switched off or deactivated inside, so the sweep
        // also ends when the player's volume is no longer there.
        if (!_isWorking || !PlayerStillInside()) {
            _isWorking = false;
            co_return;
        }
        SoftCurrencyHolder* holder = balance.Get();
        Engine::SceneNode* node = target.Get();
        if (!holder || !node) co_return;
        Sweep(*holder, *node);
        co_await Engine::Wait::Seconds(_cooldawn);
    }
}

void MoneyConteiner::Sweep(SoftCurrencyHolder& balance, Engine::SceneNode& target) {
    // Listed first: a paid bill leaves the pile's node for the player's as it starts to fly.
    for (Money* bill : Bills()) {
        if (!bill->Object().ActiveInHierarchy() || bill->IsCollected()) continue;
        if (bill->Reward() < 1) continue;  // a bill the scene gave no reward is no money
        balance.Add(bill->Reward());
        bill->OnCollected(target);
    }
}

bool MoneyConteiner::PlayerStillInside() const {
    const Engine::Volume* player = _player.Get();
    return player && player->IsActiveAndEnabled();
}
