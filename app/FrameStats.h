#pragma once
// Wall-clock timings of the frames of one run, per phase (simulating, drawing), for --stats.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace Gaolkeeper {

/// Counts frame times in buckets 1% wide (from 0.1 µs to about 100 s), so a run of any length keeps
/// the same few kilobytes: a ten-hour run has two million frames, and keeping every sample made the
/// game's memory grow with its running time. Quantiles are exact to the bucket's width.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    /// Adds one sample, in seconds.
    void Add(double seconds);
    std::uint64_t Count() const { return _count; }
    /// "N frames: mean 1.23 ms, median 1.20 ms, 95% 1.50 ms, max 2.00 ms" (or "no frames").
    std::string Summary() const;
    double Mean() const { return _count == 0 ? 0.0 : _sum / static_cast<double>(_count); }
    /// The time below which the fraction `q` (0..1) of the samples lie, to within 1%; q = 1 gives the
    /// largest sample exactly.
    double Quantile(double q) const;

private:
    static constexpr double Smallest = 1e-7;
    static constexpr double Growth = 1.01;
    static constexpr std::size_t BucketCount = 2100;  // Smallest * Growth^2100 is about 120 s

    static std::size_t BucketOf(double seconds);
    static double UpperBound(std::size_t bucket);

    std::array<std::uint64_t, BucketCount> _buckets{};
    std::uint64_t _count = 0;
    double _sum = 0.0;
    double _max = 0.0;
};

/// Measures the wall time of one block into a FrameStats.
class ScopedTimer {
public:
    explicit ScopedTimer(FrameStats& into) : _into(into), _start(FrameStats::Clock::now()) {}
    ~ScopedTimer() { _into.Add(std::chrono::duration<double>(FrameStats::Clock::now() - _start).count()); }
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;

private:
    FrameStats& _into;
    FrameStats::Clock::time_point _start;
};

}  // namespace Gaolkeeper
