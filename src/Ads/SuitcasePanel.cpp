/*
 * Handles the suitcase offer's messages: a tap asks for a rewarded video and hands over this
 * object's name with the operation to send back, and that later message pays the holder.
 */
#include "Ads/SuitcasePanel.h"

#include "Ads/AdUtils.h"
#include "IdleGame/SoftCurrencyHolder.h"

void SuitcasePanel::ShowAd() {
    AdUtils::ShowWhiteAd(GetWorld());
}

void SuitcasePanel::Get1000Money() {
    AdUtils::ShowRewardAd(GetWorld(), Object().Name(), RewardOperation, {});
}

void SuitcasePanel::GetMoney_1000() {
    if (auto* holder = Holder()) holder->Add(RewardMoney);
}

// Operations not known here go on to the base panel.
bool SuitcasePanel::ReceiveMessage(std::string_view operation, std::span<const std::string> args) {
    if (operation == "Get1000Money")
        Get1000Money();
    else if (operation == RewardOperation)
        GetMoney_1000();
    else
        return OfferPanel::ReceiveMessage(operation, args);
    return true;
}
