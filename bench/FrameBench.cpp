// The cost of the frame loop itself: an empty frame, and a frame with many components that each
// have an Update call.
#include <benchmark/benchmark.h>

#include "Engine/Testing/TestWorld.h"

namespace {

class Counter : public Engine::Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void EmptyFrame(benchmark::State& state) {
    Engine::TestWorld world;
    world.Start();
    for (auto _ : state) world.StepFrames(1);
}
BENCHMARK(EmptyFrame);

void FrameWithUpdates(benchmark::State& state) {
    Engine::TestWorld world;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) world.Make<Counter>("C" + std::to_string(i));
    world.Start();
    for (auto _ : state) world.StepFrames(1);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
