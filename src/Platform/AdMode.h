#pragma once
// How the desktop's stand-in for the publisher's ad SDK behaves: no ads at all, every ad over at
// once, or each ad shown as an on-screen panel with a countdown and a close button.
#include <optional>
#include <string_view>

namespace Platform {

enum class AdMode { Off, Instant, Panel };

/// "off", "instant" or "panel"; nothing for any other text.
std::optional<AdMode> ParseAdMode(std::string_view text);
std::string_view AdModeName(AdMode mode);

}  // namespace Platform
