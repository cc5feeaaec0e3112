// The prison map at its fullest: every level and zone bought (a prepared store), every assistant
// hired, the pool's prisoners walking the pipeline, the autoplayer working the stations as a player
// would. Measured: the mean and 99th percentile of one frame of game logic (everything but drawing;
// the autoplayer's own thinking is left out of the time), and one step of the physics world on that
// state, for pools of 10 to 100 prisoners.
//
// Run: build/release/bench/FullMapBench (the pipeline fills for two minutes of game time first).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Autoplay/Autoplayer.h"
#include "AutoplayScreen.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Game/Prisoners/PrisonerMover.h"
#include "GameSession.h"
#include "IdleGame/BuyZonePresenter.h"
#include "IdleGame/Model/BuyZone.h"
#include "IdleGame/Model/PlayerSaves.h"
#include "IdleGame/Model/TutorialProgress.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FillSeconds = 120.0;

/// The shipped map with a pool of `prisoners`, written where a session can load it.
std::filesystem::path MapWithPool(int prisoners) {
    std::ifstream in(std::filesystem::path(GK_SCENES_DIR) / "MainScene_ITER_2.scene.json");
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

/// A store in which every buy zone of the map is paid and both tutorials are finished: the game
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
    Brenvik::IdleGame::Model::PlayerSaves player(*store, "PlayerSaves");
    player.SetSpeed(5.0f);
    player.SetCapacity(5);
    player.SetTutorialComplete();
    player.Save();
    Brenvik::IdleGame::Model::TutorialProgress tutorial(*store, "TutorialProgress");
    tutorial.SetTutorialComplete();
    tutorial.SetHRBuyed();
    tutorial.Save();
    return store;
}

/// The full map with its pool of `prisoners`, played by the autoplayer until the pipeline is full.
struct FullMap {
    std::unique_ptr<Gaolkeeper::GameSession> session;
    std::unique_ptr<Gaolkeeper::HeadlessScreen> screen;
    std::unique_ptr<Autoplay::Autoplayer> player;

    explicit FullMap(int prisoners) {
        const auto scene = MapWithPool(prisoners);
        std::string error;
        session = Gaolkeeper::GameSession::Open(SessionOptions(scene), EverythingBought(scene), error);
        if (!session) throw std::runtime_error(error);
        screen = std::make_unique<Gaolkeeper::HeadlessScreen>(session->World(), glm::vec2(450, 800));
        player = std::make_unique<Autoplay::Autoplayer>(session->World(), *screen);
        while (!session->HasReached(FillSeconds)) Frame();
    }
    double Frame() {
        player->BeforeFrame();
        const auto start = Clock::now();
        session->Runner().StepFrames(1);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        player->AfterFrame(session->Runner().FrameTime());
        return seconds;
    }
    /// Prisoners out of the pool, in the pipeline.
    double InPipeline() {
        return static_cast<double>(session->World().ActiveScene().FindComponents<PrisonerMover>().size());
    }
};

void FullMapFrame(benchmark::State& state) {
    FullMap map(static_cast<int>(state.range(0)));
    std::vector<double> frames;
    for (auto _ : state) {
        const double seconds = map.Frame();
        frames.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1e3;
    state.counters["max_ms"] = frames.back() * 1e3;
    state.counters["prisoners_active"] = map.InPipeline();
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
    for (auto _ : state) physics.PhysicsStep(step);
    state.counters["prisoners_active"] = map.InPipeline();
}
BENCHMARK(FullMapPhysicsStep)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
