// The cost of advancing tweens: 10,000 running tweens (local moves of 10,000 nodes, endless so
// they keep running) advanced by one frame, through the tween system alone and as part of a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Testing/TestWorld.h"
#include "Engine/Tween/TweenSystem.h"
#include "Engine/Tween/Tweens.h"

namespace {

void StartTweens(Engine::TestWorld& world, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        auto& node = world.CreateObject("Item" + std::to_string(i)).Node();
        Engine::Tweens::LocalMove(node, {1.0f, 2.0f, 3.0f}, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    world.Start();
    world.StepFrames(1);  // every tween has read its start value
}

void TweensAdvanceOneFrame(benchmark::State& state) {
    Engine::TestWorld world;
    StartTweens(world, state.range(0));
    auto& tweens = world.GetScene().System<Engine::TweenSystem>();
    for (auto _ : state) tweens.FrameUpdate(1.0f / 60.0f);
    if (tweens.RunningCount() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("tweens ended");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweensAdvanceOneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameWithTweens(benchmark::State& state) {
    Engine::TestWorld world;
    StartTweens(world, state.range(0));
    for (auto _ : state) world.StepFrames(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
