#pragma once
// How much memory this process holds, as the kernel counts it, for --stats.

namespace Gaolkeeper {

/// The resident set size now and at its peak, in megabytes (10^6 bytes), from /proc/self/status;
/// 0 where the kernel does not say.
struct ResidentMemory {
    double nowMB = 0.0;
    double peakMB = 0.0;

    static ResidentMemory Read();
};

}  // namespace Gaolkeeper
