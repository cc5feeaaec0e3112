#pragma once
// Runs a game without a window: a number of game seconds at the fixed frame time, as fast as the
// machine allows, then a short summary of what happened. Never touches SDL. With --demo a pilot
// walks the player from zone to zone on the way and prints what happens.
#include <cstdint>
#include <iosfwd>

#include "GameSession.h"

namespace Gaolkeeper {

/// What one headless run did.
struct HeadlessReport {
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    std::uint64_t frames = 0;
    /// An asked-for pacing report was written.
    bool reportWritten = true;
};

class HeadlessRunner {
public:
    HeadlessRunner(GameSession& session, const Options& options) : _session(session), _options(options) {}

    /// Steps the session's world for the chosen seconds, or until SIGINT or SIGTERM asks it to stop,
    /// and prints the summary (and the frame timings with --stats) to `out`.
    HeadlessReport Run(std::ostream& out);

private:
    GameSession& _session;
    const Options& _options;
};

}  // namespace Gaolkeeper
