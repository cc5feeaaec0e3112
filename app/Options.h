#pragma once
// The command line of `gaolkeeper`: what to run (window, headless, screenshot, scene check), on
// which scene and saved progress, and how fast.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/AdMode.h"

namespace Gaolkeeper {

/// What one run of the program does.
enum class Mode { Window, Headless, Screenshot, CheckScene, ExportSave, ImportSave };

struct Options {
    static constexpr const char* DefaultScene = "Loading";
    /// How long an ad panel stays on screen in the window, unless --ad-seconds says otherwise.
    static constexpr double DefaultWindowAdSeconds = 5.0;
    static constexpr int DefaultWidth = 450;
    static constexpr int DefaultHeight = 800;
    static constexpr int DefaultFps = 60;

    Mode mode = Mode::Window;
    /// A scene name (looked up in `scenesDir`) or the path of a scene file.
    std::string scene = DefaultScene;
    std::filesystem::path scenesDir;
    std::filesystem::path prefsPath;
    /// A new game in memory: no saved progress is read or written.
    bool fresh = false;
    std::uint64_t seed = 0;
    /// The fixed frame rate of headless runs and screenshots; in the window, a cap when given.
    int fps = DefaultFps;
    bool fpsGiven = false;
    int width = DefaultWidth;
    int height = DefaultHeight;
    double seconds = 30.0;
    /// A headless run in which a thumb walks the player from zone to zone, printing what happens.
    bool demo = false;
    /// The autoplayer plays the game (headless or in the window) through the joystick and the
    /// buttons, as a person would.
    bool autoplay = false;
    /// Where an autoplayed headless run writes its pacing report (JSON); empty: nowhere.
    std::filesystem::path report;
    /// Where a headless run writes the game's state at its end (docs/dump-state.md); empty: nowhere.
    std::filesystem::path dumpState;
    std::filesystem::path screenshot;
    double at = 1.0;
    std::vector<std::filesystem::path> checkFiles;
    /// The file --export-save writes the saved progress to, or --import-save reads it from.
    std::filesystem::path transferFile;
    bool stats = false;
    /// How the stand-in ad service behaves: no ads, over at once, or on-screen panels.
    Platform::AdMode ads = Platform::AdMode::Panel;
    /// How long an ad panel lasts; unset: DefaultWindowAdSeconds in the window, at once elsewhere.
    std::optional<double> adSeconds;
    /// The developer keys (O adds money, P erases the saved progress) work.
    bool developer = false;
    /// The first error out of the game's code ends the run (exit 1) instead of being reported and
    /// contained.
    bool strict = false;
};

/// The result of reading the command line: the options, or the text to print and the exit code
/// (0 for --help and --version, 2 for a bad flag or value).
struct ParseResult {
    std::optional<Options> options;
    std::string message;
    int exitCode = 0;
};

/// Reads `argv`. Never throws: a bad command line comes back as a one-line message and exit code 2.
ParseResult ParseOptions(int argc, const char* const* argv);

}  // namespace Gaolkeeper
