// One physics step of a busy yard: figures walking in straight lines (kinematic bodies moved by
// code each step, as navigation moves agents) over a 100 x 100 m area dotted with trigger zones.
// The walker count and the zone count are the arguments; the cost should grow with them, not with
// their square.
//
// After the table it prints the share of a step that 3,000 standing zones cost beside 300 walkers:
// zones that stand still against the same zones re-placed every step (each touched, as a zone that
// moves is, which is what every zone cost in every step before standing ones were kept in place),
// both measured against the walkers alone. The zones lie beside the walkers' ground there, so that
// the overlap reports, which the walkers cost wherever they walk, stay out of the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Testing/TestWorld.h"

namespace {

constexpr float Area = 100.0f;
constexpr float Step = 0.02f;

// Stands for the zone logic that listens to a trigger.
class EnterCounter : public Engine::Component {
public:
    void OnVolumeEnter(Engine::Volume&) override { ++enters; }
    void OnVolumeStay(Engine::Volume&) override { ++stays; }
    int enters = 0;
    int stays = 0;
};

struct Yard {
    // With `depth` above 0 each zone stands under a chain of that many rooms, as the map's zones do.
    Yard(int walkerCount, int zoneCount, float zoneOffset = 0.0f, int depth = 0) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(0, Area), side(2, 4), speed(1, 3), unit(-1, 1);
        for (int i = 0; i < zoneCount; ++i) {
            Engine::SceneNode* room = nullptr;
            for (int level = 0; level < depth; ++level)
                room = &world.CreateObject("Room" + std::to_string(level), room).Node();
            auto& zone = world.CreateObject("Zone" + std::to_string(i), room);
            zone.Node().SetPosition({place(random) + zoneOffset, 0.25f, place(random)});
            auto* v = zone.AddComponent<Engine::Volume>();
            v->SetSize({side(random), 0.5f, side(random)});
            v->SetTrigger(true);
            zone.AddComponent<EnterCounter>();
            zones.push_back(&zone.Node());
        }
        for (int i = 0; i < walkerCount; ++i) {
            auto& walker = world.CreateObject("Walker" + std::to_string(i));
            walker.Node().SetPosition({place(random), 0.9f, place(random)});
            auto* v = walker.AddComponent<Engine::Volume>();
            v->SetShape(Engine::VolumeShape::Capsule);
            v->SetRadius(0.3f);
            v->SetHeight(1.8f);
            walker.AddComponent<Engine::RigidBody>()->SetKinematic(true);
            walkers.push_back(&walker.Node());
            glm::vec3 heading{unit(random), 0, unit(random)};
            velocities.push_back(glm::normalize(heading + glm::vec3(1e-3f, 0, 0)) * speed(random));
        }
        world.Start();
    }

    // Straight lines, turning back at the edges of the area; with `every` above 1 only one walker
    // in `every` walks, and the others stand (as prisoners in a line do).
    void Walk(std::size_t every = 1) {
        for (std::size_t i = 0; i < walkers.size(); i += every) {
            glm::vec3 p = walkers[i]->Position() + velocities[i] * Step;
            for (int axis : {0, 2})
                if (p[axis] < 0 || p[axis] > Area) velocities[i][axis] = -velocities[i][axis];
            walkers[i]->SetPosition(p);
        }
    }
    // Moves every zone off and back where it was: nothing moves, but each zone counts as moved
    // (a node put where it already stands would not).
    void TouchZones() {
        for (Engine::SceneNode* zone : zones) {
            const glm::vec3 at = zone->LocalPosition();
            zone->SetLocalPosition(at + glm::vec3(1, 0, 0));
            zone->SetLocalPosition(at);
        }
    }
    void PhysicsStep() { world.GetScene().System<Engine::PhysicsWorld>().PhysicsStep(Step); }

    Engine::TestWorld world;
    std::vector<Engine::SceneNode*> walkers;
    std::vector<Engine::SceneNode*> zones;
    std::vector<glm::vec3> velocities;
};

void RunYard(benchmark::State& state, bool touchZones, std::size_t walkingEvery = 1, int depth = 0) {
    Yard yard(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 0.0f, depth);
    auto& physics = yard.world.GetScene().System<Engine::PhysicsWorld>();
    std::size_t overlaps = 0;
    for (auto _ : state) {
        yard.Walk(walkingEvery);
        if (touchZones) yard.TouchZones();
        physics.PhysicsStep(Step);
        overlaps += physics.OverlapCount();
    }
    state.counters["overlaps"] =
        benchmark::Counter(static_cast<double>(overlaps), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PhysicsStepWithWalkersAndZones(benchmark::State& state) {
    RunYard(state, false);
}
BENCHMARK(PhysicsStepWithWalkersAndZones)
    ->Args({300, 300})
    ->Args({1000, 300})
    ->Args({3000, 300})
    ->Args({300, 3000})
    ->Unit(benchmark::kMicrosecond);

// The same yard with one walker in ten walking and the others standing where they are: only the
// volumes that moved are tested again, a pair of two that did not keeps its overlap.
void PhysicsStepWithATenthOfTheWalkersWalking(benchmark::State& state) {
    RunYard(state, false, 10);
}
BENCHMARK(PhysicsStepWithATenthOfTheWalkersWalking)
    ->Args({300, 300})
    ->Args({300, 3000})
    ->Unit(benchmark::kMicrosecond);

// The same yard with every zone moved (to where it stands) before each step.
void PhysicsStepWithZonesPlacedEveryStep(benchmark::State& state) {
    RunYard(state, true);
}
BENCHMARK(PhysicsStepWithZonesPlacedEveryStep)->Args({300, 3000})->Unit(benchmark::kMicrosecond);

// The same yard with every zone under a chain of rooms as deep as the third argument: a step
// costs the same at any depth, since whether a standing zone or any of its rooms moved is read
// off its node, not looked up the chain.
void PhysicsStepWithZonesDeepInRooms(benchmark::State& state) {
    RunYard(state, false, 1, static_cast<int>(state.range(2)));
}
BENCHMARK(PhysicsStepWithZonesDeepInRooms)
    ->Args({300, 3000, 1})
    ->Args({300, 3000, 4})
    ->Args({300, 3000, 16})
    ->Unit(benchmark::kMicrosecond);

// Bills lying on the ground among the yard's walkers (money dropped at the stations): every bill
// is settled in each step, against every walker's solid shape, which moves. The walker count and
// the bill count are the arguments.
void PhysicsStepWithBillsAmongWalkers(benchmark::State& state) {
    Yard yard(static_cast<int>(state.range(0)), 0);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(0, Area);
    for (int i = 0; i < state.range(1); ++i) {
        auto& bill = yard.world.CreateObject("Bill" + std::to_string(i));
        bill.Node().SetPosition({place(random), 0.01f, place(random)});
        bill.AddComponent<Engine::Volume>()->SetSize({0.2f, 0.02f, 0.1f});
        bill.AddComponent<Engine::RigidBody>();
    }
    auto& physics = yard.world.GetScene().System<Engine::PhysicsWorld>();
    for (auto _ : state) {
        yard.Walk();
        physics.PhysicsStep(Step);
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
BENCHMARK(PhysicsStepWithBillsAmongWalkers)
    ->Args({100, 6})
    ->Args({100, 30})
    ->Args({100, 60})
    ->Unit(benchmark::kMicrosecond);

// Microseconds per step of `work`, the best of five runs of 1,000 steps after 200 to warm up.
template <typename F>
double MicrosPerStep(F&& work) {
    for (int i = 0; i < 200; ++i) work();
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) work();
        std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / 1000);
    }
    return best;
}

void PrintStaticShare() {
    constexpr int Walkers = 300, Zones = 3000;
    Yard alone(Walkers, 0), standing(Walkers, Zones, Area + 10), placed(Walkers, Zones, Area + 10),
        touched(0, Zones, Area + 10);
    const double walkers = MicrosPerStep([&] {
        alone.Walk();
        alone.PhysicsStep();
    });
    const double still = MicrosPerStep([&] {
        standing.Walk();
        standing.PhysicsStep();
    });
    const double moved = MicrosPerStep([&] {
        placed.Walk();
        placed.TouchZones();
        placed.PhysicsStep();
    });
    const double touching = MicrosPerStep([&] { touched.TouchZones(); });
    const double before = moved - touching - walkers;
    const double after = std::max(still - walkers, 0.01);
    std::printf("\n%d walkers alone: %.1f us a step\n", Walkers, walkers);
    std::printf("static share of a step with %d zones beside them (step less the walkers alone):\n", Zones);
    std::printf("  before, every zone placed each step: %.1f us (touching them, %.1f us, taken off)\n",
                before, touching);
    std::printf("  after, standing zones left in place:  %.1f us\n", after);
    std::printf("  %.0fx less\n", before / after);
}

}  // namespace

int main(int argc, char** argv) {
    // A run of chosen benchmarks (--benchmark_filter, as for profiling one) leaves the comparison out.
    bool chosen = false;
    for (int i = 1; i < argc; ++i)
        chosen = chosen || std::string_view(argv[i]).starts_with("--benchmark_filter");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!chosen) PrintStaticShare();
    return 0;
}
