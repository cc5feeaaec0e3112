// gaolkeeper: the game in a window, a headless run, a screenshot, or a check of scene files.
#include <iostream>

#include "GameScenes.h"
#include "GameSession.h"
#include "HeadlessRunner.h"
#include "Options.h"
#include "StateDump/StateDump.h"
#include "SaveTransfer.h"
#include "StopSignals.h"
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
    // Before the scene loads, so a signal that comes while it does still ends the run cleanly.
    if (options.mode == Gaolkeeper::Mode::Headless) Gaolkeeper::StopSignals::Install();
    std::string error;
    auto session = Gaolkeeper::GameSession::Open(options, error);
    if (!session) {
        std::cerr << "gaolkeeper: " << error << "\n";
        return 1;
    }
    switch (options.mode) {
        case Gaolkeeper::Mode::Headless:
            if (!Gaolkeeper::HeadlessRunner(*session, options).Run(std::cout).reportWritten) return 1;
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
    switch (parsed.options->mode) {
        case Gaolkeeper::Mode::CheckScene:
            return Gaolkeeper::CheckSceneFiles(parsed.options->checkFiles, std::cout, std::cerr);
        case Gaolkeeper::Mode::ExportSave:
            return Gaolkeeper::SaveTransfer::Export(*parsed.options, std::cout, std::cerr);
        case Gaolkeeper::Mode::ImportSave:
            return Gaolkeeper::SaveTransfer::Import(*parsed.options, std::cout, std::cerr);
        default:
            break;
    }
    try {
        return Play(*parsed.options);
    } catch (const std::exception& e) {
        // In a --strict run the error was reported where it was raised; this ends the run on it.
        std::cerr << "gaolkeeper: stopped on an error: " << e.what() << "\n";
        return 1;
    }
}
