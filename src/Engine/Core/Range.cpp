#include "Engine/Core/Range.h"

#include <cmath>

#include <fmt/format.h>

namespace Engine {

namespace {

// Whole bounds print whole ("1000000", not "1e+06"), as a designer writes them.
std::string Bound(double value) {
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (std::floor(value) == value && std::abs(value) < 1e15)
        return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{}", value);
}

}  // namespace

std::string Range::ToString() const {
    return "[" + Bound(min) + ", " + Bound(max) + "]";
}

}  // namespace Engine
