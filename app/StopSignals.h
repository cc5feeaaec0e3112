#pragma once
// SIGINT and SIGTERM as a request to stop: a headless run ends at its next frame and the game exits
// the usual way, writing its saved progress, with exit code 0.

namespace Gaolkeeper::StopSignals {

/// Catches SIGINT and SIGTERM from now on. A second one while the game is stopping ends it at once,
/// the way the signal always does. (The window leaves them to SDL, which turns them into a quit.)
void Install();
/// Whether one of them has come since Install.
bool Requested();
/// The name of the signal that came ("SIGTERM"), or "" when none did.
const char* Name();

}  // namespace Gaolkeeper::StopSignals
