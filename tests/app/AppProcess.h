#pragma once
// Runs the built gaolkeeper in a child process and collects what it printed and its exit code.
#include <csignal>
#include <string>
#include <utility>
#include <vector>

namespace GaolkeeperTest {

struct AppResult {
    int exitCode = -1;  // -1 when it did not exit normally (a signal, or could not start)
    std::string out;
    std::string err;
};

/// Runs `program` with `args`; `env` entries ("NAME=value", or "NAME=" to unset NAME) change the
/// child's environment. With `terminateAfter` above 0 the child is sent `stopSignal` (SIGTERM unless
/// told) after that many seconds (a window that runs until it is closed), or as soon as the file
/// `stopOnceExists` exists when one is named (a game that has opened its save).
AppResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env = {}, double terminateAfter = 0.0,
                     int stopSignal = SIGTERM, const std::string& stopOnceExists = "");

/// Runs the gaolkeeper built with these tests.
inline AppResult RunApp(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                        double terminateAfter = 0.0, int stopSignal = SIGTERM,
                        const std::string& stopOnceExists = "") {
    return RunProgram(GK_APP_BINARY, args, env, terminateAfter, stopSignal, stopOnceExists);
}

}  // namespace GaolkeeperTest
