#include "FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace Gaolkeeper {

double FrameStats::Mean() const {
    if (_samples.empty()) return 0.0;
    return std::accumulate(_samples.begin(), _samples.end(), 0.0) / static_cast<double>(_samples.size());
}

double FrameStats::Quantile(double q) const {
    if (_samples.empty()) return 0.0;
    auto sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    auto index =
        static_cast<std::size_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(index, 1, sorted.size()) - 1];
}

std::string FrameStats::Summary() const {
    if (_samples.empty()) return "no frames";
    constexpr double ms = 1000.0;
    return fmt::format("{} frames: mean {:.3f} ms, median {:.3f} ms, 95% {:.3f} ms, max {:.3f} ms",
                       _samples.size(), Mean() * ms, Quantile(0.5) * ms, Quantile(0.95) * ms,
                       Quantile(1.0) * ms);
}

}  // namespace Gaolkeeper
