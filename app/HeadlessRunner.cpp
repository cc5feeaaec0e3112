/*
 * Plays a session for a set span of game time and reports on it. Each turn of the loop lets the
 * pilot or the autoplayer act, steps one frame under a timer, then lets the autoplayer look at the
 * result. Snapshots of the store from before and after the loop are compared to show what progress
 * was saved.
 */
#include "HeadlessRunner.h"

#include <chrono>
#include <map>
#include <optional>
#include <ostream>

#include <fmt/format.h>

#include "Autoplay/Autoplayer.h"
#include "AutoplayScreen.h"
#include "DemoPilot.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "FrameStats.h"
#include "ResidentMemory.h"
#include "StopSignals.h"

namespace Gaolkeeper {
namespace {

using Entries = std::map<std::string, std::string>;

// Returns a copy, so the entries taken before the run stay as they were while the game writes on.
Entries Snapshot(Engine::PreferenceStore& prefs) {
    // Both stores the game runs on keep their entries in memory; another store shows no changes.
    if (auto* memory = dynamic_cast<Engine::MemoryPreferenceStore*>(&prefs)) return memory->Entries();
    return {};
}

/// The records the run wrote or changed: that is where the game's progress shows.
void PrintChanges(std::ostream& out, const Entries& before, const Entries& after) {
    constexpr std::size_t MaxShown = 12;
    constexpr std::size_t MaxValue = 100;
    std::size_t changed = 0;
    // Walks the later entries only, so a record the run deleted is not listed.
    for (const auto& [key, value] : after) {
        auto old = before.find(key);
        if (old != before.end() && old->second == value) continue;
        // Counting goes on past the limit so the closing line can tell the rest: 15 changes print
        // 12 records and "3 more".
        if (++changed > MaxShown) continue;
        auto shown = value.size() > MaxValue ? value.substr(0, MaxValue) + "..." : value;
        out << fmt::format("  saved {}: {}\n", key, shown);
    }
    if (changed > MaxShown) out << fmt::format("  ... and {} more saved records\n", changed - MaxShown);
    if (changed == 0) out << "  no saved progress changed\n";
}

}  // namespace

HeadlessReport HeadlessRunner::Run(std::ostream& out) {
    auto& runner = _session.Runner();
    auto& world = _session.World();
    runner.SetFrameTime(1.0f / static_cast<float>(_options.fps));
    out << fmt::format("headless: scene {} ({} objects), {:.2f} s of game time at {} frames a second\n",
                       _session.SceneName(), world.ActiveScene().ObjectCount(), _options.seconds,
                       _options.fps);
    // The scene is already loaded here, so records written while it loaded count as old and are
    // not listed as changes.
    auto before = Snapshot(_session.Prefs());

    std::optional<DemoPilot> pilot;
    // Pilot and autoplayer never run together. With both options set, the autoplayer plays and
    // --demo only gives it `out` to print to.
    if (_options.demo && !_options.autoplay) {
        pilot.emplace(world, glm::vec2(_options.width, _options.height), out);
        if (!pilot->Missing().empty())
            out << "demo: nothing to walk to: the scene has " << pilot->Missing() << "\n";
    }

    // Declared before the autoplayer, which is given a reference to it, so that it is also
    // destroyed after it.
    std::optional<HeadlessScreen> screen;
    std::optional<Autoplay::Autoplayer> autoplayer;
    if (_options.autoplay) {
        screen.emplace(world, glm::vec2(_options.width, _options.height));
        autoplayer.emplace(world, *screen, _options.demo ? &out : nullptr);
    }

    const auto memoryAtStart = ResidentMemory::Read();
    FrameStats frames;
    double start = world.GetTime().Elapsed();
    auto wallStart = FrameStats::Clock::now();
    // The span counts from `start`, not from zero, and a stop request is seen between frames, so a
    // frame once begun is finished.
    while (!_session.HasReached(start + _options.seconds) && !StopSignals::Requested()) {
        if (pilot) pilot->BeforeFrame();
        if (autoplayer) autoplayer->BeforeFrame();
        {
            // The inner block ends the timer right after the step, which keeps the pilot's and
            // autoplayer's work out of the frame timings; `wallSeconds` includes it.
            ScopedTimer timer(frames);
            runner.StepFrames(1);
        }
        if (autoplayer) autoplayer->AfterFrame(runner.FrameTime());
    }
    HeadlessReport report;
    report.wallSeconds = std::chrono::duration<double>(FrameStats::Clock::now() - wallStart).count();
    report.simulatedSeconds = world.GetTime().Elapsed() - start;
    report.frames = frames.Count();

    if (StopSignals::Requested())
        out << fmt::format("headless: stopped by {} at {:.2f} s of game time\n", StopSignals::Name(),
                           report.simulatedSeconds);
    PrintChanges(out, before, Snapshot(_session.Prefs()));
    if (autoplayer) {
        // A missing part does not end the run early or hold back the report below, which is still
        // written if asked for.
        if (auto missing = autoplayer->Missing(); !missing.empty())
            out << "autoplay: cannot play: " << missing << "\n";
        if (!_options.report.empty()) {
            std::string error;
            // `reportWritten` starts true, so only a failed write makes it false, not a run that
            // asked for no report.
            report.reportWritten = autoplayer->WriteReport(_options.report, error);
            if (!report.reportWritten) out << "autoplay: " << error << "\n";
        }
    }
    out << fmt::format("headless: simulated {:.2f} s in {:.3f} s wall, {} frames\n", report.simulatedSeconds,
                       report.wallSeconds, report.frames);
    if (_options.stats) {
        // Read again after the loop, to set against the reading taken just before the first frame.
        const auto memory = ResidentMemory::Read();
        out << "stats: simulate " << frames.Summary() << "\n";
        out << fmt::format(
            "stats: memory: resident {:.1f} MB at the start, {:.1f} MB at the end, peak {:.1f} MB\n",
            memoryAtStart.nowMB, memory.nowMB, memory.peakMB);
    }
    return report;
}

}  // namespace Gaolkeeper
