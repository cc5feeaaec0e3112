/*
 * Opens and closes an offer by switching two scene nodes on or off, on a direct call or a message.
 * The derived class picks the ad, and an unset node is skipped.
 */
#include "Ads/OfferPanel.h"

#include "Engine/Core/SceneNode.h"

void OfferPanel::Open() {
    SetShown(true);
    ShowAd();
}

void OfferPanel::Close() {
    SetShown(false);
}

// Judged by the panel's own active flag alone; without a panel it is false even after Open.
bool OfferPanel::IsOpen() const {
    auto* shown = panel.Get();
    return shown && shown->Object().ActiveSelf();
}

void OfferPanel::SetShown(bool shown) {
    if (auto* node = bkg.Get()) node->Object().SetActive(shown);
    if (auto* node = panel.Get()) node->Object().SetActive(shown);
}

bool OfferPanel::ReceiveMessage(std::string_view operation, std::span<const std::string>) {
    if (operation == "Open")
        Open();
    else if (operation == "Close")
        Close();
    else
        return false;
    return true;
}
