#pragma once
// --screenshot: steps a game at the fixed frame time up to a moment of game time, drawing every
// frame with the software renderer onto a surface of the asked size, and writes the last one as
// PNG. With a display the frames are also shown in a window, paced to real time; without one it
// runs offscreen as fast as it can.
#include <string>

#include "GameSession.h"

namespace Gaolkeeper {

class ScreenshotRunner {
public:
    ScreenshotRunner(GameSession& session, const Options& options) : _session(session), _options(options) {}

    /// Returns the exit code: 0 when the PNG was written, 1 with a message on stderr otherwise.
    int Run();

private:
    GameSession& _session;
    const Options& _options;
};

}  // namespace Gaolkeeper
