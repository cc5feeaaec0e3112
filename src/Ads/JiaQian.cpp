/*
 * Fills the ad step of OfferPanel::Open with the SDK's second interstitial.
 */
#include "Ads/JiaQian.h"

#include "Ads/AdUtils.h"

void JiaQian::ShowAd() {
    AdUtils::ShowBlackAd(GetWorld());
}
