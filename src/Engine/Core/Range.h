#pragma once
// The sound values of a numeric setting, declared where the setting registers in `Reflect`. The
// scene-file loader and the checker refuse a value outside it, naming the file, the object, the
// field, the value and the range, so a setting the game cannot run with never reaches the game.
#include <limits>
#include <string>

namespace Engine {

struct Range {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();

    /// False for NaN, so a range also keeps out values that are no number.
    constexpr bool Contains(double value) const { return value >= min && value <= max; }
    /// "[0, 100000]", as messages show it.
    std::string ToString() const;

    /// Things counted (capacities, item counts, prices): whole and not negative.
    static constexpr Range Count(double most = 100000) { return {0, most}; }
    /// Seconds: not negative and finite (a day by default).
    static constexpr Range Duration(double most = 86400) { return {0, most}; }
    /// Lengths, radii, sizes, speeds: not negative and within the world's million units.
    static constexpr Range Size(double most = 1e6) { return {0, most}; }
    /// Positions and offsets along an axis: within a million units of the origin.
    static constexpr Range Coordinate(double bound = 1e6) { return {-bound, bound}; }
    /// A layer number of a 32-bit mask.
    static constexpr Range Layer() { return {0, 31}; }
    /// Probabilities, fractions, colour channels, alpha.
    static constexpr Range Fraction() { return {0, 1}; }
    /// Angles in degrees, a few turns either way.
    static constexpr Range Degrees() { return {-3600, 3600}; }
    /// A 32-bit mask of layers or areas: any int (-1 sets every bit).
    static constexpr Range Mask() {
        return {static_cast<double>(std::numeric_limits<int>::min()),
                static_cast<double>(std::numeric_limits<int>::max())};
    }
};

}  // namespace Engine
