// The prison map at its fullest: every level and zone bought, both upgrade ladders and both hiring
// ladders at their top and every assistant hired (a prepared store), the pool's prisoners walking the
// pipeline, the autoplayer working the stations as a player would. Measured: one frame of game logic
// (everything but drawing; the autoplayer's own thinking is left out), and one step of the physics
// world on that state, for pools of 10 to 100 prisoners.
//
// A frame is timed on the processor (`cpu*`: this thread's time, which a loaded machine does not
// stretch) and on the clock (`wall*`): mean, 99th percentile and worst, in ms. The frames in which an
// obstacle changed the mesh (a cell door opened or shut) are shown apart (`door*`, `doorFrames`).
// The counters say what was measured: `out` is the mean number of prisoners out of the pool (on the
// road or in a line) over the measured frames, `outMin` the fewest, `walking` the mean number moving
// faster than a crawl, and `buses` the bus trips begun while measuring.
//
// Run: build/release/bench/FullMapBench --benchmark_counters_tabular=true (the pipeline fills for
// three minutes of game time first). GK_BENCH_LOG=1 prints the autoplayer's goals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>

#include "Autoplay/Autoplayer.h"
#include "AutoplayScreen.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Game/Prisoners/Bus.h"
#include "Game/Prisoners/PrisonerMover.h"
#include "Game/Prisoners/PrisonersConteiner.h"
#include "GameSession.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/Model/AssistantsSaves.h"
#include "IdleGame/Model/BuyZone.h"
#include "IdleGame/Model/PlayerSaves.h"
#include "IdleGame/Model/TutorialProgress.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

const double FillSeconds = std::getenv("GK_FILL") ? std::atof(std::getenv("GK_FILL")) : 180.0;
// Slower than this a prisoner stands in its line (agents jostle there at a few centimetres a second).
constexpr float WalkingSpeed = 0.5f;

std::filesystem::path ShippedMap() {
    return std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json";
}

/// The shipped map with a pool of `prisoners`, written where a session can load it.
std::filesystem::path MapWithPool(int prisoners) {
    std::ifstream in(ShippedMap());
    nlohmann::ordered_json scene = nlohmann::ordered_json::parse(in);
    std::function<void(nlohmann::ordered_json&)> visit = [&](nlohmann::ordered_json& object) {
        if (object.contains("components"))
            for (auto& component : object["components"])
                if (component.value("type", "") == "PrisonersConteiner")
                    component["settings"]["_countPrisoners"] = prisoners;
        if (object.contains("children"))
            for (auto& child : object["children"]) visit(child);
    };
    for (auto& object : scene["objects"]) visit(object);
    auto folder = std::filesystem::temp_directory_path() / ("gk-fullmap-" + std::to_string(prisoners));
    std::filesystem::create_directories(folder);
    auto file = folder / "MainScene_ITER_2.scene.json";
    std::ofstream(file) << scene.dump();
    return file;
}

Gaolkeeper::Options SessionOptions(const std::filesystem::path& scene) {
    Gaolkeeper::Options options;
    options.mode = Gaolkeeper::Mode::Headless;
    options.scene = scene.string();
    options.fresh = true;
    options.seed = 1;
    options.ads = Platform::AdMode::Instant;
    return options;
}

/// The top step of one of the map's upgrade ladders (`kind` CapacityUpgrade or SpeedUpgrade, the
/// hiring room's named with the prefix "Assistant").
struct LadderTop {
    int level = 0;
    float value = 0.0f;
};
LadderTop TopOf(const nlohmann::ordered_json& assets, const std::string& kind, const std::string& prefix) {
    LadderTop top;
    for (const auto& [name, step] : assets.at(kind).items()) {
        const bool ours =
            name.starts_with(prefix + kind) && (!prefix.empty() || !name.starts_with("Assistant"));
        if (ours && step.at("_level").get<int>() > top.level)
            top = {step.at("_level").get<int>(), step.at("_value").get<float>()};
    }
    return top;
}

/// A store in which every buy zone of the map is paid, both tutorials are finished, the player's and
/// the assistants' ladders are at their top and all four stacking assistants are hired: the game
/// rebuilds the whole map from it at load, as it does for a player who bought everything.
std::shared_ptr<Engine::MemoryPreferenceStore> EverythingBought(const std::filesystem::path& scene) {
    auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    std::string error;
    {
        // Load once on an empty store to learn every zone's key and price.
        auto probe = Gaolkeeper::GameSession::Open(SessionOptions(scene),
                                                   std::make_shared<Engine::MemoryPreferenceStore>(), error);
        if (!probe) throw std::runtime_error(error);
        for (auto* zone :
             probe->World().ActiveScene().FindComponents<Brenvik::IdleGame::BuyZonePresenter>(true)) {
            Brenvik::IdleGame::Model::BuyZone record(*store, zone->TotalCost(), zone->GUID());
            record.ReduceCost(zone->TotalCost(), zone->TotalCost());
            record.Save();
        }
    }
    std::ifstream in(ShippedMap());
    const auto assets = nlohmann::ordered_json::parse(in).at("assets");
    Brenvik::IdleGame::Model::PlayerSaves player(*store, "PlayerSaves");
    const LadderTop speed = TopOf(assets, "SpeedUpgrade", ""),
                    capacity = TopOf(assets, "CapacityUpgrade", "");
    player.SetSpeed(speed.value);
    player.SetSpeedLevel(speed.level);
    player.SetCapacity(static_cast<int>(capacity.value));
    player.SetCapacityLevel(capacity.level);
    player.SetTutorialComplete();
    player.Save();
    Brenvik::IdleGame::Model::AssistantsSaves assistants(*store, "AssistantsSaves");
    const LadderTop hiredSpeed = TopOf(assets, "SpeedUpgrade", "Assistant");
    const LadderTop hiredCapacity = TopOf(assets, "CapacityUpgrade", "Assistant");
    assistants.SetSpeed(hiredSpeed.value);
    assistants.SetSpeedLevel(hiredSpeed.level);
    assistants.SetCapacity(static_cast<int>(hiredCapacity.value));
    assistants.SetCapacityLevel(hiredCapacity.level);
    assistants.SetCount(4);
    assistants.Save();
    // The map-wide tutorial counts as finished past its fourth level zone.
    Brenvik::IdleGame::Model::TutorialProgress tutorial(*store, "TutorialProgress");
    tutorial.SetTutorialLevel(4);
    tutorial.SetPoollevel(3);
    tutorial.SetTutorialComplete();
    tutorial.SetHRBuyed();
    tutorial.Save();
    return store;
}

/// What the measured frames held, frame by frame.
struct Occupancy {
    double outSum = 0.0, walkingSum = 0.0;
    int outMin = 1 << 30, frames = 0;

    void Add(int out, int walking) {
        outSum += out;
        walkingSum += walking;
        outMin = std::min(outMin, out);
        ++frames;
    }
    void Report(benchmark::State& state) const {
        state.counters["out"] = frames ? outSum / frames : 0.0;
        state.counters["outMin"] = frames ? outMin : 0;
        state.counters["walking"] = frames ? walkingSum / frames : 0.0;
    }
};

/// The full map with its pool of `prisoners`, played by the autoplayer until the pipeline is full.
struct FullMap {
    std::unique_ptr<Gaolkeeper::GameSession> session;
    std::unique_ptr<Gaolkeeper::HeadlessScreen> screen;
    std::unique_ptr<Autoplay::Autoplayer> player;
    const PrisonersConteiner* pool = nullptr;
    const Bus* bus = nullptr;

    explicit FullMap(int prisoners) {
        const auto scene = MapWithPool(prisoners);
        std::string error;
        session = Gaolkeeper::GameSession::Open(SessionOptions(scene), EverythingBought(scene), error);
        if (!session) throw std::runtime_error(error);
        screen = std::make_unique<Gaolkeeper::HeadlessScreen>(session->World(), glm::vec2(450, 800));
        player = std::make_unique<Autoplay::Autoplayer>(session->World(), *screen,
                                                        std::getenv("GK_BENCH_LOG") ? &std::cerr : nullptr);
        auto& active = session->World().ActiveScene();
        pool = active.FindComponents<PrisonersConteiner>().at(0);
        bus = active.FindComponents<Bus>().at(0);
        while (!session->HasReached(FillSeconds)) Frame();
    }
    /// One frame; its wall time and the time this thread spent on the processor (the figure that a
    /// loaded machine does not stretch by running something else in between).
    struct Times {
        double wall = 0.0, cpu = 0.0;
    };
    Times Frame() {
        player->BeforeFrame();
        const double cpu = ThreadSeconds();
        const auto start = Clock::now();
        session->Runner().StepFrames(1);
        const Times times{std::chrono::duration<double>(Clock::now() - start).count(), ThreadSeconds() - cpu};
        player->AfterFrame(session->Runner().FrameTime());
        return times;
    }
    void Count(Occupancy& occupancy) const {
        int walking = 0;
        for (const auto& prisoner : pool->All()) {
            const PrisonerMover* mover = prisoner.Get();
            const auto* agent = mover && mover->Object().ActiveInHierarchy()
                                    ? mover->GetComponent<Engine::NavAgent>()
                                    : nullptr;
            if (agent && glm::length(agent->Velocity()) > WalkingSpeed) ++walking;
        }
        occupancy.Add(pool->Size() - pool->InactiveCount(), walking);
    }
};

/// The mean, 99th percentile and worst of `frames` (seconds, sorted here), in ms, under `name`.
void Spread(benchmark::State& state, const std::string& name, std::vector<double>& frames) {
    std::sort(frames.begin(), frames.end());
    double sum = 0.0;
    for (double f : frames) sum += f;
    const bool any = !frames.empty();
    state.counters[name + "Mean_ms"] = any ? sum / static_cast<double>(frames.size()) * 1e3 : 0.0;
    state.counters[name + "P99_ms"] = any ? frames[frames.size() * 99 / 100] * 1e3 : 0.0;
    state.counters[name + "Max_ms"] = any ? frames.back() * 1e3 : 0.0;
}

// The manual time is the frame's processor time.
void FullMapFrame(benchmark::State& state) {
    FullMap map(static_cast<int>(state.range(0)));
    const Engine::NavMesh& mesh =
        *map.session->World().ActiveScene().System<Engine::NavigationSystem>().Mesh();
    const int tripsBefore = map.bus->Trips();
    std::vector<double> cpu, wall, door;
    Occupancy occupancy;
    for (auto _ : state) {
        const auto revision = mesh.Revision();
        const FullMap::Times times = map.Frame();
        cpu.push_back(times.cpu);
        wall.push_back(times.wall);
        if (mesh.Revision() != revision) door.push_back(times.cpu);
        state.SetIterationTime(times.cpu);
        map.Count(occupancy);
    }
    state.counters["doorFrames"] = static_cast<double>(door.size());
    Spread(state, "cpu", cpu);
    Spread(state, "wall", wall);
    Spread(state, "door", door);
    state.counters["buses"] = map.bus->Trips() - tripsBefore;
    occupancy.Report(state);
}
BENCHMARK(FullMapFrame)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(6000);

void FullMapPhysicsStep(benchmark::State& state) {
    FullMap map(static_cast<int>(state.range(0)));
    auto& physics = map.session->World().ActiveScene().System<Engine::PhysicsWorld>();
    const float step = map.session->World().GetTime().FixedDeltaTime();
    Occupancy occupancy;
    map.Count(occupancy);
    for (auto _ : state) physics.PhysicsStep(step);
    occupancy.Report(state);
}
BENCHMARK(FullMapPhysicsStep)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
