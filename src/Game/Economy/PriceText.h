#pragma once
// How a shop writes the price of its next step.
#include <string>

/// "免费" for 0; "$" and whole thousands and "K" above 9999 ("$12K" for 12500); else "$" and the
/// number in plain digits ("$9999").
std::string PriceText(int price);
