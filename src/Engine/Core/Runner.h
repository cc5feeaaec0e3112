#pragma once
// Steps a world: by a fixed frame time (headless runs, tests; a run is then a pure function of the
// scene, the saved state, the seed and the input) or by measured wall time (the window).
#include <cstdint>

namespace Engine {

class World;

class Runner {
public:
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;
    /// A measured frame longer than this (a stall, a breakpoint) counts as this long.
    static constexpr float MaxFrameTime = 0.1f;

    explicit Runner(World& world, float frameTime = DefaultFrameTime) : _world(world), _frameTime(frameTime) {}

    float FrameTime() const { return _frameTime; }
    void SetFrameTime(float seconds) { _frameTime = seconds; }

    void StepFrames(std::uint64_t frames);
    /// Runs whole frames until at least `seconds` of game time have passed.
    void StepSeconds(double seconds);
    /// One frame of measured wall time, clamped to MaxFrameTime.
    void StepMeasured(double seconds);
    std::uint64_t Frames() const { return _frames; }

private:
    World& _world;
    float _frameTime;
    std::uint64_t _frames = 0;
};

}  // namespace Engine
