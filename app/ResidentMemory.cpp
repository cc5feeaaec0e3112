/*
 * Picks two figures out of the kernel's status text; where that file cannot be opened, the loop
 * never runs.
 */
#include "ResidentMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Gaolkeeper {

ResidentMemory ResidentMemory::Read() {
    ResidentMemory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string name;
        double kilobytes = 0.0;
        if (!(fields >> name >> kilobytes)) continue;
        // The kernel's kB is 1024 bytes: 250000 kB becomes 256 MB.
        if (name == "VmRSS:") memory.nowMB = kilobytes * 1024.0 / 1e6;
        if (name == "VmHWM:") memory.peakMB = kilobytes * 1024.0 / 1e6;
    }
    return memory;
}

}  // namespace Gaolkeeper
