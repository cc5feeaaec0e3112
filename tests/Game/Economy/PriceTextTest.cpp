// The price of a shop's next step, as the player reads it.
#include "Game/Economy/PriceText.h"

#include <gtest/gtest.h>

TEST(PriceTextTest, FreeFullNumbersAndWholeThousands) {
    const std::pair<int, const char*> cases[] = {
        {0, "免费"},     {1, "$1"},       {250, "$250"},     {9999, "$9999"},     {10000, "$10K"},
        {10999, "$10K"}, {12500, "$12K"}, {999999, "$999K"}, {1000000, "$1000K"}, {2147483647, "$2147483K"},
    };
    for (const auto& [price, text] : cases) EXPECT_EQ(PriceText(price), text) << price;
}
