#pragma once
// Game time as the frame loop sees it. During a physics step `DeltaTime()` is the fixed step.
#include <cstdint>

namespace Engine {

class Time {
public:
    static constexpr float DefaultFixedDeltaTime = 0.02f;

    /// Game time at the start of the current frame, in seconds.
    double Elapsed() const { return _elapsed; }
    float DeltaTime() const { return _inPhysicsStep ? _fixedDeltaTime : _deltaTime; }
    float FrameDeltaTime() const { return _deltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    std::uint64_t FrameCount() const { return _frameCount; }
    std::uint64_t PhysicsStepCount() const { return _physicsSteps; }
    bool InPhysicsStep() const { return _inPhysicsStep; }

private:
    friend class Scene;
    double _elapsed = 0.0;
    float _deltaTime = 0.0f;
    float _fixedDeltaTime = DefaultFixedDeltaTime;
    double _fixedAccumulator = 0.0;
    std::uint64_t _frameCount = 0;
    std::uint64_t _physicsSteps = 0;
    bool _inPhysicsStep = false;
};

}  // namespace Engine
