#pragma once
// Wall-clock timings of the frames of one run, per phase (simulating, drawing), for --stats.
#include <chrono>
#include <string>
#include <vector>

namespace Gaolkeeper {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    /// Adds one sample, in seconds.
    void Add(double seconds) { _samples.push_back(seconds); }
    std::size_t Count() const { return _samples.size(); }
    /// "N frames: mean 1.23 ms, median 1.20 ms, 95% 1.50 ms, max 2.00 ms" (or "no frames").
    std::string Summary() const;
    double Mean() const;
    /// The sample below which the fraction `q` (0..1) of the samples lie.
    double Quantile(double q) const;

private:
    std::vector<double> _samples;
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
