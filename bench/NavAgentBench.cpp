// One physics step of a busy yard walked by navigation agents: 300 NavAgent components with a
// capsule volume each, on a 100 x 100 floor with pillars, among 300 trigger zones. The step is the
// navigation system's (crowd, nodes, turning) and the physics world's (overlaps and reports).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Physics/Volume.h"

namespace {

using namespace Engine;

constexpr float Half = 50.0f;
constexpr float Step = 0.02f;

// Stands for the zone logic that listens to a trigger.
class EnterCounter : public Component {
public:
    void OnVolumeEnter(Volume&) override { ++enters; }
    int enters = 0;
};

/// The floor with a pillar every 20 units, so that paths bend.
NavSurface PillaredFloor() {
    NavSurface s;
    s.AddFloor({0, 0, 0}, {2 * Half, 2 * Half});
    for (int x = -40; x <= 40; x += 20)
        for (int z = -40; z <= 40; z += 20)
            s.AddWall({{static_cast<float>(x), 1.5f, static_cast<float>(z)}, {2, 3, 2}});
    return s;
}

struct Yard {
    Yard(int agentCount, int zoneCount) {
        world.GetScene().System<NavigationSystem>().Build(PillaredFloor());
        std::uniform_real_distribution<float> side(2, 4);
        for (int i = 0; i < zoneCount; ++i) {
            auto& zone = world.CreateObject("Zone" + std::to_string(i));
            zone.Node().SetPosition(Somewhere() + glm::vec3(0, 0.25f, 0));
            auto* v = zone.AddComponent<Volume>();
            v->SetSize({side(random), 0.5f, side(random)});
            v->SetTrigger(true);
            zone.AddComponent<EnterCounter>();
        }
        for (int i = 0; i < agentCount; ++i) {
            auto& walker = world.CreateObject("Walker" + std::to_string(i));
            walker.Node().SetPosition(Somewhere());
            auto* v = walker.AddComponent<Volume>();
            v->SetShape(VolumeShape::Capsule);
            v->SetCentre({0, 0.9f, 0});
            v->SetRadius(0.3f);
            v->SetHeight(1.8f);
            agents.push_back(walker.AddComponent<NavAgent>());
        }
        world.Start();
        for (NavAgent* agent : agents) agent->SetDestination(Somewhere());
    }

    glm::vec3 Somewhere() { return {coordinate(random), 0, coordinate(random)}; }

    /// Agents that arrived get somewhere new to go.
    void SendOnArrived() {
        for (NavAgent* agent : agents)
            if (agent->RemainingDistance() < 0.5f) agent->SetDestination(Somewhere());
    }

    TestWorld world;
    std::mt19937 random{7};
    std::uniform_real_distribution<float> coordinate{-Half + 2, Half - 2};
    std::vector<NavAgent*> agents;
};

void BM_PhysicsStepOfWalkingNavAgents(benchmark::State& state) {
    Yard yard(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Scene& scene = yard.world.GetScene();
    auto& navigation = scene.System<NavigationSystem>();
    auto& physics = scene.System<PhysicsWorld>();
    for (int i = 0; i < 50; ++i) {
        navigation.PhysicsStep(Step);
        physics.PhysicsStep(Step);
    }
    std::size_t overlaps = 0;
    int steps = 0;
    for (auto _ : state) {
        navigation.PhysicsStep(Step);
        physics.PhysicsStep(Step);
        overlaps += physics.OverlapCount();
        if (++steps % 50 == 0) {
            state.PauseTiming();
            yard.SendOnArrived();
            state.ResumeTiming();
        }
    }
    state.counters["overlaps"] =
        benchmark::Counter(static_cast<double>(overlaps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepOfWalkingNavAgents)->Args({300, 300})->Unit(benchmark::kMicrosecond);

}  // namespace
