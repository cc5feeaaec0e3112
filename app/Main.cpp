// gaolkeeper: the game in a window, a headless run, a screenshot, or a check of scene files.
#include <iostream>

#include "GameScenes.h"
#include "GameSession.h"
#include "HeadlessRunner.h"
#include "Options.h"
#include "StateDump/StateDump.h"
#include "Window/GameWindow.h"
#include "Window/ScreenshotRunner.h"

namespace {

/// Writes the state at the end of a headless run when asked to; the exit code.
int DumpState(Gaolkeeper::GameSession& session, const Gaolkeeper::Options& options) {
    if (options.dumpState.empty()) return 0;
    std::string error;
    if (Gaolkeeper::StateDump::WriteFile(options.dumpState, {session.World(), session.Prefs()}, error))
        return 0;
    std::cerr << "gaolkeeper: " << error << "\n";
    return 1;
}

int Play(const Gaolkeeper::Options& options) {
    std::string error;
    auto session = Gaolkeeper::GameSession::Open(options, error);
    if (!session) {
        std::cerr << "gaolkeeper: " << error << "\n";
        return 1;
    }
    switch (options.mode) {
        case Gaolkeeper::Mode::Headless:
            Gaolkeeper::HeadlessRunner(*session, options).Run(std::cout);
            return DumpState(*session, options);
        case Gaolkeeper::Mode::Screenshot:
            return Gaolkeeper::ScreenshotRunner(*session, options).Run();
        default:
            return Gaolkeeper::GameWindow(*session, options).Run();
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = Gaolkeeper::ParseOptions(argc, argv);
    if (!parsed.options) {
        auto& message = parsed.message;
        while (message.ends_with('\n')) message.pop_back();
        (parsed.exitCode == 0 ? std::cout : std::cerr) << message << "\n";
        return parsed.exitCode;
    }
    if (parsed.options->mode == Gaolkeeper::Mode::CheckScene)
        return Gaolkeeper::CheckSceneFiles(parsed.options->checkFiles, std::cout, std::cerr);
    return Play(*parsed.options);
}
