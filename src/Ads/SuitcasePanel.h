#pragma once
// The suitcase's offer: opening it shows an interstitial; its reward button asks for a rewarded
// video, and only a watched one adds 1000 money to the holder.
#include "Ads/OfferPanel.h"

class SuitcasePanel : public OfferPanel {
public:
    static constexpr const char* TypeName = "SuitcasePanel";
    static constexpr int RewardMoney = 1000;
    /// The message the reward sends back to the panel's object.
    static constexpr const char* RewardOperation = "GetMoney_1000";

    /// The reward button: a rewarded video whose reward is `GetMoney_1000` on this panel's object.
    void Get1000Money();
    /// The reward itself.
    void GetMoney_1000();

    bool ReceiveMessage(std::string_view operation, std::span<const std::string> args) override;

protected:
    void ShowAd() override;
};
