// One physics step of a busy yard: figures walking in straight lines (kinematic bodies moved by
// code each step, as navigation moves agents) over a 100 x 100 m area dotted with trigger zones.
// The walker count and the zone count are the arguments; the cost should grow with them, not with
// their square.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Physics/Volume.h"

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
    Yard(int walkerCount, int zoneCount) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(0, Area), side(2, 4), speed(1, 3), unit(-1, 1);
        for (int i = 0; i < zoneCount; ++i) {
            auto& zone = world.CreateObject("Zone" + std::to_string(i));
            zone.Node().SetPosition({place(random), 0.25f, place(random)});
            auto* v = zone.AddComponent<Engine::Volume>();
            v->SetSize({side(random), 0.5f, side(random)});
            v->SetTrigger(true);
            zone.AddComponent<EnterCounter>();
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

    // Straight lines, turning back at the edges of the area.
    void Walk() {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            glm::vec3 p = walkers[i]->Position() + velocities[i] * Step;
            for (int axis : {0, 2})
                if (p[axis] < 0 || p[axis] > Area) velocities[i][axis] = -velocities[i][axis];
            walkers[i]->SetPosition(p);
        }
    }

    Engine::TestWorld world;
    std::vector<Engine::SceneNode*> walkers;
    std::vector<glm::vec3> velocities;
};

void PhysicsStepWithWalkersAndZones(benchmark::State& state) {
    Yard yard(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto& physics = yard.world.GetScene().System<Engine::PhysicsWorld>();
    std::size_t overlaps = 0;
    for (auto _ : state) {
        yard.Walk();
        physics.PhysicsStep(Step);
        overlaps += physics.OverlapCount();
    }
    state.counters["overlaps"] =
        benchmark::Counter(static_cast<double>(overlaps), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PhysicsStepWithWalkersAndZones)
    ->Args({300, 300})
    ->Args({1000, 300})
    ->Args({3000, 300})
    ->Args({300, 3000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
