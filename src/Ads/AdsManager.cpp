/*
 * Remembers which reward the next ad grants, pays it when the ad network reports it earned, and
 * polls two developer keys. ShowRewardedAd only stores the choice, which the report handler reads
 * later, so the choice must be made before the report arrives.
 */
#include "Ads/AdsManager.h"

#include <exception>

#include "Ads/DeveloperMode.h"
#include "Ads/WorldInstance.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "Platform/DebugLog.h"

AdsManager* AdsManager::Instance(Engine::World& world) {
    return WorldInstance<AdsManager>::Get(world);
}

void AdsManager::Awake() {
    WorldInstance<AdsManager>::Set(GetWorld(), this);
    Object().DontDestroyOnLoad();
}

// Leaves _holder as it is, so the money goes to the one set by the scene or by the last call that
// named a holder.
void AdsManager::ShowRewardedAd(int rewardID) {
    AdRewardID = rewardID;
}

void AdsManager::ShowRewardedAd(int rewardID, Brenvik::IdleGame::SoftCurrencyHolder* holder) {
    AdRewardID = rewardID;
    _holder = holder;
}

// Pays only for reward 1; another number, the initial 0 included, pays nothing, and neither does a
// missing holder.
void AdsManager::_rewardedAd_OnUserEarnedReward() {
    if (AdRewardID != MoneyRewardID) return;
    if (auto* holder = _holder.Get()) holder->Add(RewardMoney);
}

void AdsManager::Update() {
    // The keys are for the developer's desk only: on a player's keyboard a stray P would erase the game.
    if (!GetWorld().Service<DeveloperMode>().enabled) return;
    auto& input = GetWorld().Service<Engine::Input>();
    if (input.WasKeyPressed(Engine::Key::O)) AddDeveloperMoney();
    if (input.WasKeyPressed(Engine::Key::P)) EraseProgress();
}

void AdsManager::AddDeveloperMoney() {
    auto* player = GetScene().FindByName(PlayerObject);
    auto* holder = player ? player->GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>() : nullptr;
    if (!holder) return;
    // An exception from Add is logged here so that a key press cannot throw out of Update.
    try {
        holder->Add(DeveloperMoney);  // the balance stops at the largest value
        GetWorld().Service<Platform::DebugLog>().Write("developer key O: added 1000000 money");
    } catch (const std::exception& e) {
        GetWorld().Service<Platform::DebugLog>().Error(std::string("developer key O: ") + e.what());
    }
}

void AdsManager::EraseProgress() {
    // Only the stored preferences are cleared; objects already loaded are not reset here.
    GetWorld().Prefs().DeleteAll();
    GetWorld().Service<Platform::DebugLog>().Write("developer key P: erased the saved progress");
}
