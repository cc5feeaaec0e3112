/*
 * Starts a program in a child process with its output and error streams connected to two pipes,
 * and gathers both texts and the exit code. The parent reads the pipes to their end before it
 * waits for the child, and while reading it can send a stop signal at a deadline or when a file
 * appears. Environment changes are made in the child after the fork, so the parent's own
 * environment stays untouched.
 */
#include "AppProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace GaolkeeperTest {
namespace {

// An entry without '=' counts as an empty value, so "NAME" and "NAME=" both unset the variable.
void ApplyEnv(const std::vector<std::string>& env) {
    for (const auto& entry : env) {
        auto eq = entry.find('=');
        auto name = entry.substr(0, eq);
        auto value = eq == std::string::npos ? std::string() : entry.substr(eq + 1);
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
}

/// Reads both pipes until the child closes them, so neither can fill up and stall it; sends the
/// child `stopSignal` once `terminateAfter` seconds have passed, if that is above 0, or once the file
/// `stopOnceExists` exists, if one is named.
void Drain(pid_t child, int outFd, int errFd, double terminateAfter, int stopSignal,
           const std::string& stopOnceExists, AppResult& result) {
    constexpr int FilePollMs = 10;
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* into[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[4096];
    auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(terminateAfter);
    // With neither a deadline nor a file to watch there is no signal to send, so the loop starts
    // as if it had been sent and poll waits without a limit.
    bool terminated = terminateAfter <= 0.0 && stopOnceExists.empty();
    while (open > 0) {
        int wait = -1;
        if (!terminated && terminateAfter > 0.0) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
            // Clamped at 0 because poll takes a negative time as "wait for ever", which would miss
            // a deadline already past.
            wait = static_cast<int>(std::max<long long>(left.count(), 0));
        }
        // A file appearing does not wake poll, so the wait is cut to 10 ms slices; with 4 ms left
        // to the deadline it stays at 4.
        if (!terminated && !stopOnceExists.empty()) wait = wait < 0 ? FilePollMs : std::min(wait, FilePollMs);
        int ready = poll(fds, 2, wait);
        if (ready < 0) break;
        const bool fileThere = !stopOnceExists.empty() && std::filesystem::exists(stopOnceExists);
        const bool timeUp = terminateAfter > 0.0 && std::chrono::steady_clock::now() >= due;
        if (!terminated && (fileThere || timeUp)) {
            kill(child, stopSignal);
            terminated = true;
        }
        // A time-out leaves nothing to read; a read now could block.
        if (ready == 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                // poll skips entries with a negative descriptor, so the other pipe can go on
                // alone.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

AppResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env, double terminateAfter, int stopSignal,
                     const std::string& stopOnceExists) {
    AppResult result;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        // Descriptors 1 and 2 now refer to the pipes, so the originals are surplus.
        close(out[1]);
        close(err[1]);
        ApplyEnv(env);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which could otherwise print its pending output twice.
        _exit(127);
    }
    // The parent has to drop its write ends, or the pipes would never report their end and Drain
    // would not return.
    close(out[1]);
    close(err[1]);
    Drain(pid, out[0], err[0], terminateAfter, stopSignal, stopOnceExists, result);
    int status = 0;
    // A child ended by the stop signal leaves exitCode at -1, while one that handles the signal
    // and exits gives its own code.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace GaolkeeperTest
