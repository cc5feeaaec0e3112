/*
 * Turns the command line into an Options value, or into the text and exit code to finish with.
 * ParseOptions owns the variables, Describe binds the flags to them and states which flags need or
 * bar one another, and the validators judge a value's text before the library converts it. The
 * bindings are references, so the bound variables must live until the parse is over. Splitting the
 * size, choosing the mode and filling empty paths come after a successful parse, because they
 * depend on what was given.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "Engine/Storage/FilePreferenceStore.h"

namespace Gaolkeeper {
namespace {

/// "WIDTHxHEIGHT", each between 64 and 8192 pixels.
std::string ReadSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The fourth conversion is there to fail: "720x1280" gives exactly 3 matches, "720x1280px"
    // gives 4 and "720" gives 1, so both of the latter are refused. A sign passes this test, and
    // "-5x100" is stopped by the range check below.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X'))
        return "--size: '" + text + "' is not WIDTHxHEIGHT (e.g. 720x1280)";
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return "--size: each side must be 64 to 8192 pixels";
    // Stored only after both sides have passed, so a refused text leaves the caller's width and
    // height as they were.
    width = w;
    height = h;
    return {};
}

/// A number of seconds (or a count) the user types: its own short message instead of the library's,
/// which prints the whole range of a double.
CLI::Validator Number(bool zeroAllowed) {
    return CLI::Validator(
        [zeroAllowed](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot use, so "5s" leaves `end` on the "s".
            // It also accepts "inf" and "nan" and turns "1e999" into infinity, hence the isfinite
            // test. Empty text needs its own test, because `end` then points at the terminator
            // just as after a complete number.
            if (text.empty() || *end != '\0' || !std::isfinite(value))
                return "'" + text + "' is not a number";
            if (value < 0 || (!zeroAllowed && value == 0))
                return zeroAllowed ? "must not be negative" : "must be more than 0";
            return {};
        },
        zeroAllowed ? "NUMBER >= 0" : "NUMBER > 0");
}

/// A whole number from 0 to the largest 64-bit value; the library would wrap a longer one round.
CLI::Validator Seed() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            // from_chars takes neither a sign nor leading blanks for an unsigned type, so "-1" is
            // an error here and cannot wrap round. The value itself is dropped: this is a check,
            // and the library converts the text again for the option.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error == std::errc::result_out_of_range)
                return "'" + text + "' is larger than 18446744073709551615";
            // A partial read is no error to from_chars: "12abc" gives 12 with `end` on the "a", so
            // the end position has to be compared as well.
            if (text.empty() || error != std::errc() || end != text.data() + text.size())
                return "'" + text + "' is not a whole number >= 0";
            return {};
        },
        "INTEGER >= 0");
}

/// A file name; an empty one would name no file and fall back to the default silently.
CLI::Validator FileName() {
    return CLI::Validator(
        [](std::string& text) { return text.empty() ? std::string("must not be empty") : ""; }, "FILE");
}

// Registers every flag on `app`. capture_default_str copies the bound variable's present value
// into the help, so `o` must still hold its initial values here. The size and the save path are
// empty until after the parse, so their help text is spelled out with default_str instead.
void Describe(CLI::App& app, Options& o, std::string& size, bool& headless) {
    app.description(
        "Gaolkeeper, the prison idle game: a window with an on-screen joystick, or a headless run.");
    app.set_version_flag("--version", std::string("gaolkeeper ") + GK_VERSION);
    auto* headlessFlag = app.add_flag("--headless", headless,
                                      "run without a window at the fixed frame time, as fast as possible");
    auto* seconds = app.add_option("--seconds", o.seconds, "game seconds a headless run lasts")
                        ->check(Number(false))
                        ->capture_default_str();
    auto* demo =
        app.add_flag("--demo", o.demo,
                     "in a headless run, walk the player to every zone in turn with the joystick "
                     "and print what happens; with --autoplay, print each goal the autoplayer takes");
    app.add_flag("--autoplay", o.autoplay,
                 "the autoplayer plays: it walks with the joystick and taps the buttons as a person would "
                 "(headless or in the window)");
    auto* report = app.add_option("--report", o.report,
                                  "with --autoplay, write the pacing report (JSON) to this file at the end")
                       ->check(FileName());
    auto* dump = app.add_option("--dump-state", o.dumpState,
                                "at the end of a headless run, write the game's state to this JSON file");
    auto* shot = app.add_option("--screenshot", o.screenshot,
                                "write the frame at --at seconds to this PNG file and exit");
    auto* at = app.add_option("--at", o.at, "game time of the screenshot, in seconds")
                   ->check(Number(true))
                   ->capture_default_str();
    app.add_option("--scene", o.scene, "scene name (in the scenes folder) or scene file")
        ->capture_default_str();
    app.add_option("--scenes-dir", o.scenesDir, "folder the scene names are looked up in")
        ->check(CLI::ExistingDirectory);
    // default_str changes the help text only; o.prefsPath stays empty without the flag, and
    // ParseOptions fills it in.
    auto* prefs = app.add_option("--prefs", o.prefsPath, "saved-progress file")
                      ->check(FileName())
                      ->default_str(Engine::FilePreferenceStore::DefaultPath().string());
    auto* fresh =
        app.add_flag("--fresh", o.fresh, "new game in memory: no saved progress is read or written");
    app.add_option("--seed", o.seed, "seed of the random generator")->check(Seed())->capture_default_str();
    app.add_option("--fps", o.fps, "fixed frame rate of headless runs and screenshots; a cap in the window")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--size", size, "window or screenshot size in pixels, WIDTHxHEIGHT")
        ->default_str(std::to_string(Options::DefaultWidth) + "x" + std::to_string(Options::DefaultHeight));
    auto* check = app.add_option("--check-scene", o.checkFiles, "check scene files and exit (0: all sound)")
                      ->check(CLI::ExistingFile);
    app.add_flag("--stats", o.stats, "print frame timings at exit");
    // The IsMember check runs before the callback, which dereferences the parsed mode without a
    // test. A word added to the list must therefore be one that ParseAdMode knows.
    app.add_option_function<std::string>(
           "--ads", [&o](const std::string& text) { o.ads = *Platform::ParseAdMode(text); },
           "ads of the stand-in ad service: off, instant, or panel (on screen, with a countdown)")
        ->check(CLI::IsMember({"off", "instant", "panel"}))
        ->default_str("panel");
    // Set through a callback so that the optional stays empty without the flag: an explicit 0
    // remains distinct from no answer, which takes the default of the mode.
    app.add_option_function<double>(
           "--ad-seconds", [&o](double seconds) { o.adSeconds = seconds; },
           "how long an ad panel lasts (default 5 in the window, 0 in headless runs and screenshots)")
        ->check(Number(true));
    app.add_flag("--developer", o.developer,
                 "developer keys: O adds 1000000 money, P erases the saved progress");
    // Shares o.transferFile with --import-save. That works because the two exclude each other, so
    // at most one of them writes it.
    auto* exportSave = app.add_option("--export-save", o.transferFile,
                                      "write the saved progress (see --prefs) to this file and exit")
                           ->check(FileName());
    auto* importSave = app.add_option("--import-save", o.transferFile,
                                      "check every record of this file, then make it the saved progress "
                                      "(the old save becomes the backup) and exit")
                           ->check(FileName());
    // A transfer is a run of its own, so it is barred from the flags that choose another mode, and
    // from --fresh, which has no saved progress to move. excludes records the ban on both options,
    // so each pair is stated once.
    for (auto* transfer : {exportSave, importSave})
        transfer->excludes(headlessFlag)->excludes(shot)->excludes(check)->excludes(fresh);
    exportSave->excludes(importSave);
    app.add_flag("--strict", o.strict,
                 "end the run on the first error raised by the game's code (else it is reported and the game "
                 "goes on)");

    // These links come last because they refer to options that must already exist. needs works one
    // way: --seconds demands --headless, while --headless runs happily without --seconds.
    seconds->needs(headlessFlag);
    demo->needs(headlessFlag);
    report->needs("--autoplay");
    dump->needs(headlessFlag);
    at->needs(shot);
    headlessFlag->excludes(shot);
    check->excludes(headlessFlag)->excludes(shot);
    fresh->excludes(prefs);
}

}  // namespace

ParseResult ParseOptions(int argc, const char* const* argv) {
    Options o;
    std::string size;
    bool headless = false;
    CLI::App app{"", "gaolkeeper"};
    Describe(app, o, size, headless);
    // The help and version requests derive from ParseError too, so their handlers must stand
    // before the general one; behind it, --help would end with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, app.help(), 0};
    } catch (const CLI::CallForVersion&) {
        return {std::nullopt, app.version(), 0};
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, std::string("gaolkeeper: ") + e.what(), 2};
    }
    // An empty text means no size was asked for, and the default 450 by 800 stays.
    if (!size.empty())
        if (auto error = ReadSize(size, o.width, o.height); !error.empty())
            return {std::nullopt, "gaolkeeper: " + error, 2};
    // Counted rather than compared with the default: "--fps 60" equals DefaultFps, yet it is a cap
    // the user asked for.
    o.fpsGiven = app.count("--fps") > 0;
    // The exclusions in Describe let at most one of these five conditions hold, so their order
    // does not matter; with none, the mode stays Window. A new mode flag needs the same
    // exclusions, or the last match would win.
    if (headless) o.mode = Mode::Headless;
    if (app.count("--screenshot")) o.mode = Mode::Screenshot;
    if (!o.checkFiles.empty()) o.mode = Mode::CheckScene;
    if (app.count("--export-save")) o.mode = Mode::ExportSave;
    if (app.count("--import-save")) o.mode = Mode::ImportSave;
    if (o.prefsPath.empty()) o.prefsPath = Engine::FilePreferenceStore::DefaultPath();
    if (o.scenesDir.empty()) o.scenesDir = GK_DEFAULT_SCENES_DIR;
    return {std::move(o), {}, 0};
}

}  // namespace Gaolkeeper
