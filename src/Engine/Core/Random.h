#pragma once
// The one seedable random generator of a world, so that a run is a pure function of its seed.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    /// A float in [min, max].
    float Range(float min, float max) {
        if (!(max > min)) return min;
        std::uniform_real_distribution<float> d(min, max);
        return d(_engine);
    }
    /// An integer in [min, max); `min` when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        std::uniform_int_distribution<int> d(min, max - 1);
        return d(_engine);
    }
    /// A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 _engine;
};

}  // namespace Engine
