#pragma once
// A small world for tests: build objects in code, start them as a scene load would, then step
// frames or seconds at a fixed frame time and read the state. Progress lives in memory. The world is
// strict: an exception out of a component's code goes on up to the test (see FaultReport.h).
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Runner.h"
#include "Engine/Core/World.h"
#include "Engine/Storage/MemoryPreferenceStore.h"

namespace Engine {

class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 0, std::shared_ptr<PreferenceStore> prefs = nullptr);

    World& GetWorld() { return _world; }
    Scene& GetScene() { return _world.ActiveScene(); }
    PreferenceStore& Prefs() { return _world.Prefs(); }
    const Time& GetTime() const { return _world.GetTime(); }
    Runner& GetRunner() { return _runner; }

    /// Objects made before Start() are started together, as a loaded scene is; after Start() an
    /// added component is awake and enabled at once and starts before the next frame.
    SceneObject& CreateObject(std::string name, SceneNode* parent = nullptr) {
        return GetScene().CreateObject(std::move(name), parent);
    }
    /// An object with one component, for the common case.
    template <typename T>
    T& Make(std::string name, SceneNode* parent = nullptr) {
        return *CreateObject(std::move(name), parent).AddComponent<T>();
    }
    void Start() { GetScene().FinishLoading(); }
    void StepFrames(std::uint64_t frames = 1) { _runner.StepFrames(frames); }
    void StepSeconds(double seconds) { _runner.StepSeconds(seconds); }
    /// Steps frames until `done` holds or `maxSeconds` pass; true if it held.
    template <typename Pred>
    bool StepUntil(Pred done, double maxSeconds) {
        double end = GetTime().Elapsed() + maxSeconds;
        while (!done()) {
            if (GetTime().Elapsed() >= end) return false;
            StepFrames(1);
        }
        return true;
    }

private:
    World _world;
    Runner _runner;
};

}  // namespace Engine
