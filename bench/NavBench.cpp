// Building the navigation mesh of a 100 x 100 prison floor, and one physics step of 300 agents
// walking across it. After the table, the same 300 agents walk the same routes in Detour's own
// dtCrowd on the same mesh, stepped side by side with ours, and the two step times are printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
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

// A door sliding through places it never stood in: every move builds the tiles under it afresh,
// where a door switched back and forth (above) is handed back the tiles built the first time.
void BM_SlideDoorObstacle(benchmark::State& state) {
    NavMesh mesh(PrisonFloor());
    float z = -44;
    for (auto _ : state) {
        z += 1e-4f;
        mesh.MoveObstacle(1, {{-30, 1, z}, {0.2f, 2, 2}});
    }
}
BENCHMARK(BM_SlideDoorObstacle)->Unit(benchmark::kMicrosecond);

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

// Four lines of ten agents standing in one room, where a few others walk to and fro: most of a
// prison's crowd stands in lines, and a standing agent should cost next to nothing.
void BM_StepLinesWithAFewWalkers(benchmark::State& state) {
    NavMesh mesh(PrisonFloor());
    NavCrowd crowd(mesh);
    for (int line = 0; line < 4; ++line)
        for (int place = 0; place < 10; ++place) {
            const glm::vec3 spot{-48 + 0.8f * static_cast<float>(place), 0,
                                 -46 + 2 * static_cast<float>(line)};
            crowd.SetDestination(crowd.AddAgent(spot), spot);
        }
    std::mt19937 random{7};
    std::uniform_real_distribution<float> coordinate{-48, -32};
    auto somewhere = [&] { return glm::vec3{coordinate(random), 0, coordinate(random)}; };
    std::vector<NavAgentId> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        walkers.push_back(crowd.AddAgent(somewhere()));
        crowd.SetDestination(walkers.back(), somewhere());
    }
    for (int i = 0; i < 50; ++i) crowd.Step(0.02f);
    int steps = 0;
    for (auto _ : state) {
        crowd.Step(0.02f);
        if (++steps % 50 == 0) {
            state.PauseTiming();
            for (const NavAgentId a : walkers)
                if (crowd.RemainingDistance(a) < 0.5f) crowd.SetDestination(a, somewhere());
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StepLinesWithAFewWalkers)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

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

constexpr int CrowdSize = 300;
constexpr int StepsTimed = 2000;
constexpr float StepTime = 0.02f;

// Where each agent starts and the destinations it takes in turn, one when it arrives.
struct Routes {
    explicit Routes(int count) {
        std::mt19937 random{11};
        std::uniform_real_distribution<float> coordinate{-48, 48};
        auto somewhere = [&] { return glm::vec3{coordinate(random), 0, coordinate(random)}; };
        for (int i = 0; i < count; ++i) {
            starts.push_back(somewhere());
            std::vector<glm::vec3> stops;
            for (int k = 0; k < 64; ++k) stops.push_back(somewhere());
            destinations.push_back(std::move(stops));
        }
    }
    glm::vec3 Next(int agent, int& taken) const {
        const auto& stops = destinations[static_cast<std::size_t>(agent)];
        return stops[static_cast<std::size_t>(taken++) % stops.size()];
    }
    std::vector<glm::vec3> starts;
    std::vector<std::vector<glm::vec3>> destinations;
};

// Detour's own crowd on our mesh, set up as ours is: radius 0.3, height 2, speed 3.5,
// acceleration 8, neighbours within 12 radii, the same sampling of velocities for avoidance.
struct DetourCrowdReference {
    DetourCrowdReference(NavMesh& mesh, const Routes& routes) : routes(routes) {
        dtNavMesh* detour = &mesh.DetourMesh();
        crowd = dtAllocCrowd();
        query = dtAllocNavMeshQuery();
        if (!crowd->init(CrowdSize, 0.3f, detour) || dtStatusFailed(query->init(detour, 2048))) std::abort();
        dtObstacleAvoidanceParams avoidance{0.5f, 2.0f, 0.75f, 0.75f, 2.5f, 2.5f, 33, 5, 2, 2};
        crowd->setObstacleAvoidanceParams(0, &avoidance);
        dtCrowdAgentParams params{};
        params.radius = 0.3f;
        params.height = 2.0f;
        params.maxAcceleration = 8.0f;
        params.maxSpeed = 3.5f;
        params.collisionQueryRange = 0.3f * 12;
        params.pathOptimizationRange = 0.3f * 30;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = 0;
        for (int i = 0; i < CrowdSize; ++i) {
            glm::vec3 start = routes.starts[static_cast<std::size_t>(i)];
            agents.push_back(crowd->addAgent(&start.x, &params));
            Send(i);
        }
    }
    ~DetourCrowdReference() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }
    void Send(int i) {
        const glm::vec3 goal = routes.Next(i, taken[static_cast<std::size_t>(i)]);
        const float extents[3] = {2, 2, 2};
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&goal.x, extents, crowd->getFilter(0), &ref, nearest);
        if (ref) crowd->requestMoveTarget(agents[static_cast<std::size_t>(i)], ref, nearest);
    }
    void SendOnArrived() {
        for (int i = 0; i < CrowdSize; ++i) {
            const dtCrowdAgent* a = crowd->getAgent(agents[static_cast<std::size_t>(i)]);
            const float dx = a->npos[0] - a->targetPos[0], dz = a->npos[2] - a->targetPos[2];
            if (dx * dx + dz * dz < 0.25f) Send(i);
        }
    }
    void Step() { crowd->update(StepTime, nullptr); }

    const Routes& routes;
    dtCrowd* crowd = nullptr;
    dtNavMeshQuery* query = nullptr;
    std::vector<int> agents;
    std::vector<int> taken = std::vector<int>(CrowdSize, 0);
};

// Our crowd walking the same routes.
struct OurCrowd {
    OurCrowd(NavMesh& mesh, const Routes& routes) : crowd(mesh), routes(routes) {
        for (int i = 0; i < CrowdSize; ++i) {
            agents.push_back(crowd.AddAgent(routes.starts[static_cast<std::size_t>(i)]));
            Send(i);
        }
    }
    void Send(int i) {
        crowd.SetDestination(agents[static_cast<std::size_t>(i)],
                             routes.Next(i, taken[static_cast<std::size_t>(i)]));
    }
    void SendOnArrived() {
        for (int i = 0; i < CrowdSize; ++i)
            if (crowd.RemainingDistance(agents[static_cast<std::size_t>(i)]) < 0.5f) Send(i);
    }
    void Step() { crowd.Step(StepTime); }

    NavCrowd crowd;
    const Routes& routes;
    std::vector<NavAgentId> agents;
    std::vector<int> taken = std::vector<int>(CrowdSize, 0);
};

// Milliseconds per step, stepping the two crowds in turn so that both see the same machine.
void CompareWithDetourCrowd() {
    NavMesh mesh(PrisonFloor());
    const Routes routes(CrowdSize);
    OurCrowd ours(mesh, routes);
    DetourCrowdReference detour(mesh, routes);
    double oursTime = 0, detourTime = 0;
    auto timed = [](auto& crowd) {
        const auto start = std::chrono::steady_clock::now();
        crowd.Step();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int step = 0; step < 50 + StepsTimed; ++step) {
        const double a = timed(ours), b = timed(detour);
        if (step >= 50) {
            oursTime += a;
            detourTime += b;
        }
        if (step % 50 == 0) {
            ours.SendOnArrived();
            detour.SendOnArrived();
        }
    }
    std::printf("\n%d agents on the same mesh and routes, mean of %d steps of %.2f s:\n", CrowdSize,
                StepsTimed, StepTime);
    std::printf("  our crowd:          %.3f ms a step\n", oursTime / StepsTimed);
    std::printf("  Detour's dtCrowd:   %.3f ms a step\n", detourTime / StepsTimed);
    std::printf("  ours / dtCrowd:     %.2f\n", oursTime / detourTime);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CompareWithDetourCrowd();
    return 0;
}
