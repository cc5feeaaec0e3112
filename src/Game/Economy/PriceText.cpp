/*
 * Formats a price for display; division truncates, so 19999 gives "$19K".
 */
#include "Game/Economy/PriceText.h"

std::string PriceText(int price) {
    if (price == 0) return "免费";
    if (price > 9999) return "$" + std::to_string(price / 1000) + "K";
    return "$" + std::to_string(price);
}
