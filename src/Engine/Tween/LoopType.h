#pragma once
// How a looping tween starts its next leg.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Reflect.h"

namespace Engine {

enum class LoopType {
    /// Every leg runs from the start value to the end value again.
    Restart,
    /// Legs alternate direction: there, back, there, ...
    Yoyo,
};

template <>
struct EnumNames<LoopType> {
    static std::vector<std::pair<std::string, int>> Get() { return {{"Restart", 0}, {"Yoyo", 1}}; }
};

}  // namespace Engine
