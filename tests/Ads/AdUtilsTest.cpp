/*
 * Pins how colours become hex text and rich-text tags.
 */
#include "Ads/AdUtils.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(AdUtils, ColoursAreWrittenAsEightHexDigitsRedGreenBlueAlpha) {
    struct Case {
        glm::vec4 colour;
        const char* hex;
    };
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 gives 7F. Out-of-range 2 and -1 clamp to FF
    // and 00, and NAN gives 00.
    for (const Case& c :
         {Case{{1, 1, 1, 1}, "FFFFFFFF"}, Case{{0, 0, 0, 1}, "000000FF"}, Case{{0.5f, 0, 1, 0}, "7F00FF00"},
          Case{{0, 1, 1, 1}, "00FFFFFF"}, Case{{2, -1, NAN, 1}, "FF0000FF"}}) {
        EXPECT_EQ(AdUtils::ToHexString(c.colour), c.hex);
    }
    EXPECT_EQ(AdUtils::SetColor("ok", {0, 1, 0, 1}), "<color=#00FF00FF>ok</color>");
}

}  // namespace
