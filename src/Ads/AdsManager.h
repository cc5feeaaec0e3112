#pragma once
// The game's ad manager, kept across scene loads: the ad unit identifiers of the ad network account,
// the handler that pays an earned reward (1000 money for reward 1), and the developer keys, which
// work only in developer mode: O adds 1000000 money to the player's holder, P erases the whole
// preference store.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/SoftCurrencyHolder.h"

class AdsManager : public Engine::Component {
public:
    static constexpr const char* TypeName = "AdsManager";
    static constexpr int MoneyRewardID = 1;
    static constexpr int RewardMoney = 1000;
    static constexpr int DeveloperMoney = 1000000;
    static constexpr const char* PlayerObject = "Player";

    /// The world's ad manager (the one made last), or null.
    static AdsManager* Instance(Engine::World& world);

    /// The reward the next rewarded ad grants; MoneyRewardID is money.
    int AdRewardID = 0;

    /// Chooses the reward of the next rewarded ad (shows nothing by itself).
    void ShowRewardedAd(int rewardID);
    /// The same, paid into `holder`.
    void ShowRewardedAd(int rewardID, Brenvik::IdleGame::SoftCurrencyHolder* holder);
    /// The ad network's report of an earned reward.
    void _rewardedAd_OnUserEarnedReward();

    const std::string& BannerAdKey() const { return _bannerAdKey; }
    const std::string& InterstitialAdKey() const { return _interstitialAdKey; }
    const std::string& RewardedAdKey() const { return _rewardedAdKey; }

    void Reflect(Engine::Reflector& r) override {
        r.Field("_holder", _holder);
        r.Field("_bannerAdKey", _bannerAdKey);
        r.Field("_interstitialAdKey", _interstitialAdKey);
        r.Field("_rewardedAdKey", _rewardedAdKey);
    }
    void Awake() override;
    void Update() override;

private:
    void AddDeveloperMoney();
    void EraseProgress();

    Engine::Ref<Brenvik::IdleGame::SoftCurrencyHolder> _holder;
    std::string _bannerAdKey;
    std::string _interstitialAdKey;
    std::string _rewardedAdKey;
};
