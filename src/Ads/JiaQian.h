#pragma once
// The money-gift panel: opening it shows its background and panel and an interstitial.
#include "Ads/OfferPanel.h"

class JiaQian : public OfferPanel {
public:
    static constexpr const char* TypeName = "JiaQian";

protected:
    void ShowAd() override;
};
