#include "Engine/Core/Runner.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/World.h"

namespace Engine {

void Runner::StepFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        _world.Frame(_frameTime);
        ++_frames;
    }
}

void Runner::StepSeconds(double seconds) {
    // The small tolerance keeps 1 s at 1/60 s a frame at exactly 60 frames.
    auto frames = static_cast<std::uint64_t>(std::ceil(seconds / _frameTime - 1e-6));
    StepFrames(frames);
}

void Runner::StepMeasured(double seconds) {
    _world.Frame(static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(MaxFrameTime))));
    ++_frames;
}

}  // namespace Engine
