/*
 * Maps a tween's progress to eased progress: Evaluate clamps the input, then picks a formula by
 * curve. The quadratic helpers serve twice, as curves of their own and, through FlashLeg, as the
 * shape of a single leg in FlashCurve.
 */
#include "Engine/Tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2;

float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2 - t);
}
float InOutQuad(float t) {
    // Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    return 1 - InCubic(1 - t);
}
float InOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
}

float FlashLeg(Ease ease, float s) {
    switch (ease) {
        case Ease::InFlash:
            return InQuad(s);
        case Ease::OutFlash:
            return OutQuad(s);
        case Ease::InOutFlash:
            return InOutQuad(s);
        default:
            return s;
    }
}

// Even legs rise to 1; odd legs fall back to a floor that climbs with each leg (leg i of n falls
// to (i + 1) / n), so the blinks shrink and the curve settles on the end. FlashLegs is odd.
float FlashCurve(Ease ease, float t) {
    // Without this, t = 1 would count as a fourth leg, with a floor of 4/3.
    if (t >= 1) return 1;
    const float legs = t * FlashLegs;
    const int leg = static_cast<int>(legs);
    const float s = FlashLeg(ease, legs - static_cast<float>(leg));
    // With 3 legs the floors are 0, 2/3 and 2/3, so each leg begins where the last one stopped.
    // For Flash at t = 0.5, legs is 1.5: leg 1, s = 0.5, result 1 - 1/3 * 0.5 = 0.83.
    const float low = static_cast<float>(leg + leg % 2) / FlashLegs;
    return leg % 2 == 0 ? low + (1 - low) * s : 1 - (1 - low) * s;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return 0.5f * (1 - std::cos(t * 2 * HalfPi));
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return OutQuad(t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return OutCubic(t);
        case Ease::InOutCubic:
            return InOutCubic(t);
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return FlashCurve(ease, t);
    }
    // Reached only by a value that is no enumerator of Ease; it is treated as linear.
    return t;
}

std::vector<std::pair<std::string, int>> EnumNames<Ease>::Get() {
    // The numbers must equal the enumerators' values, which follow their order in Ease.
    return {{"Linear", 0},  {"InSine", 1},    {"OutSine", 2},   {"InOutSine", 3},  {"InQuad", 4},
            {"OutQuad", 5}, {"InOutQuad", 6}, {"InCubic", 7},   {"OutCubic", 8},   {"InOutCubic", 9},
            {"Flash", 10},  {"InFlash", 11},  {"OutFlash", 12}, {"InOutFlash", 13}};
}

}  // namespace Engine
