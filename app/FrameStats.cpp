/*
 * Sorts frame times into buckets on a logarithmic scale and answers quantiles from the buckets'
 * running count, capped by the exact maximum.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Gaolkeeper {

std::size_t FrameStats::BucketOf(double seconds) {
    // Written as a negation so that NaN, like zero and negative times, lands in bucket 0 and never
    // reaches the logarithm.
    if (!(seconds > Smallest)) return 0;
    // Rounding up picks the first bucket whose upper bound reaches the time: 1 ms gives about
    // 925.6, so bucket 926, whose bound is about 1.004 ms.
    const double index = std::ceil(std::log(seconds / Smallest) / std::log(Growth));
    return static_cast<std::size_t>(std::min(index, static_cast<double>(BucketCount - 1)));
}

double FrameStats::UpperBound(std::size_t bucket) {
    return Smallest * std::pow(Growth, static_cast<double>(bucket));
}

void FrameStats::Add(double seconds) {
    ++_buckets[BucketOf(seconds)];
    ++_count;
    _sum += seconds;
    _max = std::max(_max, seconds);
}

double FrameStats::Quantile(double q) const {
    if (_count == 0) return 0.0;
    // Ranks count from 1, so q = 0 asks for the smallest sample; the median of 5 samples is rank
    // ceil(2.5) = 3.
    const auto rank = std::max<std::uint64_t>(
        1, static_cast<std::uint64_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(_count))));
    std::uint64_t seen = 0;
    for (std::size_t bucket = 0; bucket < BucketCount; ++bucket) {
        seen += _buckets[bucket];
        // The top bucket also holds everything beyond its bound; the largest sample is known exactly.
        if (seen >= rank) return bucket + 1 == BucketCount ? _max : std::min(UpperBound(bucket), _max);
    }
    return _max;
}

std::string FrameStats::Summary() const {
    if (_count == 0) return "no frames";
    constexpr double ms = 1000.0;
    return fmt::format("{} frames: mean {:.3f} ms, median {:.3f} ms, 95% {:.3f} ms, max {:.3f} ms", _count,
                       Mean() * ms, Quantile(0.5) * ms, Quantile(0.95) * ms, Quantile(1.0) * ms);
}

}  // namespace Gaolkeeper
