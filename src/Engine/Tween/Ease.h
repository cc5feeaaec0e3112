#pragma once
// Easing curves: how a tween's progress through its time maps to progress through its value.
// Every curve starts at 0 and ends exactly at 1.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Reflect.h"

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    /// The flash curves bounce between the end and a floor that rises to it (FlashLegs legs), so
    /// the value blinks towards its target; the In/Out/InOut forms shape each leg.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// Number of legs of a flash curve: up, back down part of the way, up again to the end.
inline constexpr int FlashLegs = 3;

/// The eased progress for progress `t` in 0..1 (values outside are clamped).
float Evaluate(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    static std::vector<std::pair<std::string, int>> Get();
};

}  // namespace Engine
