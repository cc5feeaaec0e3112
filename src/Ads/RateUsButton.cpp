/*
 * Hands the store address set in the scene to the platform's URL opener.
 */
#include "Ads/RateUsButton.h"

#include "Engine/Core/World.h"
#include "Platform/UrlOpener.h"

bool RateUsButton::RateUs() {
    return GetWorld().Service<Platform::UrlOpener>().Open(_storeUrl);
}

bool RateUsButton::ReceiveMessage(std::string_view operation, std::span<const std::string>) {
    if (operation != "RateUs") return false;
    // The result is dropped: the message counts as taken even if the address is refused.
    RateUs();
    return true;
}
