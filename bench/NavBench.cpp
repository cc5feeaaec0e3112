// Building the navigation mesh of a 100 x 100 prison floor, and one physics step of 300 agents
// walking across it.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Navigation/NavCrowd.h"
#include "Engine/Navigation/NavMesh.h"

namespace {

using namespace Engine;

/// A 100 x 100 floor cut into 20 x 20 rooms by walls with two doorways 2 units wide per room
/// side, a pillar in every room, and a door obstacle in one doorway.
NavSurface PrisonFloor() {
    NavSurface s;
    s.AddFloor({0, 0, 0}, {100, 100});
    for (int line = -30; line <= 30; line += 20) {
        const float at = static_cast<float>(line);
        for (int room = -50; room < 50; room += 20) {
            const float from = static_cast<float>(room);
            // Wall pieces between the doorways at from + 5..7 and from + 13..15.
            for (const auto& [a, b] :
                 {std::pair{from, from + 5}, {from + 7, from + 13}, {from + 15, from + 20}}) {
                s.AddWall({{at, 1.5f, 0.5f * (a + b)}, {0.2f, 3, b - a}});
                s.AddWall({{0.5f * (a + b), 1.5f, at}, {b - a, 3, 0.2f}});
            }
        }
    }
    for (int x = -40; x <= 40; x += 20)
        for (int z = -40; z <= 40; z += 20)
            s.AddWall({{static_cast<float>(x) + 3, 1.5f, static_cast<float>(z) + 2}, {1, 3, 1}});
    s.AddObstacle(1, {{-30, 1, -44}, {0.2f, 2, 2}});
    return s;
}

void BM_BuildPrisonFloor(benchmark::State& state) {
    const NavSurface surface = PrisonFloor();
    for (auto _ : state) {
        NavMesh mesh(surface);
        benchmark::DoNotOptimize(&mesh);
    }
}
BENCHMARK(BM_BuildPrisonFloor)->Unit(benchmark::kMillisecond);

void BM_ToggleDoorObstacle(benchmark::State& state) {
    NavMesh mesh(PrisonFloor());
    bool enabled = true;
    for (auto _ : state) {
        enabled = !enabled;
        mesh.SetObstacleEnabled(1, enabled);
    }
}
BENCHMARK(BM_ToggleDoorObstacle)->Unit(benchmark::kMicrosecond);

/// Agents walking between random points of the prison floor, already under way.
struct Walkers {
    explicit Walkers(int count) : mesh(PrisonFloor()), crowd(mesh) {
        for (int i = 0; i < count; ++i) {
            agents.push_back(crowd.AddAgent(Somewhere()));
            crowd.SetDestination(agents.back(), Somewhere());
        }
        for (int i = 0; i < 50; ++i) crowd.Step(0.02f);
    }

    glm::vec3 Somewhere() { return {coordinate(random), 0, coordinate(random)}; }

    /// Agents that arrived get somewhere new to go.
    void SendOnArrived() {
        for (const NavAgentId a : agents)
            if (crowd.RemainingDistance(a) < 0.5f) crowd.SetDestination(a, Somewhere());
    }

    NavMesh mesh;
    NavCrowd crowd;
    std::mt19937 random{7};
    std::uniform_real_distribution<float> coordinate{-48, 48};
    std::vector<NavAgentId> agents;
};

void BM_StepWalkingAgents(benchmark::State& state) {
    Walkers walkers(static_cast<int>(state.range(0)));
    int steps = 0;
    for (auto _ : state) {
        walkers.crowd.Step(0.02f);
        if (++steps % 50 == 0) {
            state.PauseTiming();
            walkers.SendOnArrived();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StepWalkingAgents)->Arg(300)->Unit(benchmark::kMicrosecond);

// The door switches every tenth step (the switch itself is BM_ToggleDoorObstacle), and every agent's
// remaining distance is read after it, as game code does each frame: the mean step, re-plans included.
void BM_StepWalkingAgentsWhileADoorSwitches(benchmark::State& state) {
    Walkers walkers(static_cast<int>(state.range(0)));
    bool enabled = true;
    int steps = 0;
    float read = 0;
    for (auto _ : state) {
        walkers.crowd.Step(0.02f);
        if (++steps % 10 == 0) {
            state.PauseTiming();
            walkers.mesh.SetObstacleEnabled(1, enabled = !enabled);
            state.ResumeTiming();
            for (const NavAgentId a : walkers.agents) read += walkers.crowd.RemainingDistance(a);
        }
        if (steps % 50 == 0) {
            state.PauseTiming();
            walkers.SendOnArrived();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(read);
}
BENCHMARK(BM_StepWalkingAgentsWhileADoorSwitches)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
