/*
 * Converts ad modes to and from their names; matching is exact, so "Panel" or " off" gives no
 * mode.
 */
#include "Platform/AdMode.h"

namespace Platform {

std::optional<AdMode> ParseAdMode(std::string_view text) {
    if (text == "off") return AdMode::Off;
    if (text == "instant") return AdMode::Instant;
    if (text == "panel") return AdMode::Panel;
    return std::nullopt;
}

std::string_view AdModeName(AdMode mode) {
    switch (mode) {
        case AdMode::Off:
            return "off";
        case AdMode::Instant:
            return "instant";
        // Panel shares the default branch, so every value yields a name.
        default:
            return "panel";
    }
}

}  // namespace Platform
