#pragma once
// The game in a resizable window: SDL events feed the joystick, the input axes and the buttons; the
// world steps by measured time at the display's rate (physics keeps its fixed step); every frame is
// drawn with SDL_Renderer. Escape or closing the window quits and writes the saved progress.
#include "GameSession.h"

namespace Gaolkeeper {

class GameWindow {
public:
    GameWindow(GameSession& session, const Options& options) : _session(session), _options(options) {}

    /// Runs until the player quits. Returns the exit code: 0, or 1 with a message on stderr when no
    /// window could be opened.
    int Run();

private:
    GameSession& _session;
    const Options& _options;
};

}  // namespace Gaolkeeper
