#include "StopSignals.h"

#include <csignal>

namespace Gaolkeeper::StopSignals {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnStopSignal(int signal) {
    received = signal;
}

}  // namespace

void Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the first signal asks; a second one, should the stop hang, ends the process.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Requested() {
    return received != 0;
}

const char* Name() {
    switch (received) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "";
    }
}

}  // namespace Gaolkeeper::StopSignals
