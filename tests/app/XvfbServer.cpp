/*
 * Runs an X server as a child process for as long as an XvfbServer object lives. The constructor
 * finds the program, picks a display number, forks, and polls until the display's socket appears.
 * Only then is `_pid` set, so a failed start leaves a reason in `_why` and nothing for the
 * destructor to stop.
 */
#include "XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace GaolkeeperTest {
namespace {

const char* const XvfbPaths[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};

std::string FindXvfb() {
    for (const char* path : XvfbPaths)
        if (access(path, X_OK) == 0) return path;
    return {};
}

/// A display number no server holds (no lock file, no socket).
int FreeDisplay() {
    // Starting from the process id spreads test processes that run side by side: process 1234
    // begins at 100 + 34 = 134 and counts up from there.
    for (int n = 100 + static_cast<int>(getpid() % 400);; ++n) {
        auto lock = "/tmp/.X" + std::to_string(n) + "-lock";
        auto socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (!std::filesystem::exists(lock) && !std::filesystem::exists(socket)) return n;
    }
}

}  // namespace

XvfbServer::XvfbServer() {
    std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        _why = "Xvfb is not installed (scripts/setup installs it)";
        return;
    }
    int n = FreeDisplay();
    _display = ":" + std::to_string(n);
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execl(xvfb.c_str(), "Xvfb", _display.c_str(), "-screen", "0", "1280x1440x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit ends the child without running the exit handlers or
        // flushing the output buffers it copied from the test process.
        _exit(127);
    }
    if (pid < 0) {
        _why = "could not start Xvfb";
        return;
    }
    auto socket = "/tmp/.X11-unix/X" + std::to_string(n);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // This waitpid also reaps the child, so the early return leaves no zombie behind.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            _why = "Xvfb exited at once";
            return;
        }
        if (std::filesystem::exists(socket)) {
            _pid = pid;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    _why = "Xvfb did not come up within 10 s";
}

XvfbServer::~XvfbServer() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}

}  // namespace GaolkeeperTest
