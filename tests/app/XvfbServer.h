#pragma once
// A virtual X display for a test: starts Xvfb on a free display number and stops it again.
#include <sys/types.h>

#include <string>

namespace GaolkeeperTest {

class XvfbServer {
public:
    /// Starts Xvfb when it is installed; check `Running()`, and `Why()` when it is not.
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Running() const { return _pid > 0; }
    const std::string& Why() const { return _why; }
    /// ":N", for DISPLAY.
    const std::string& Display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
    std::string _why;
};

}  // namespace GaolkeeperTest
