#pragma once
// The running game: the active scene, game time, the random generator, the preference store and
// world-wide services (input, camera brain, ...). Scenes are loaded by name: from builders
// registered in code, or from a scene source (the scene-file loader) for other names.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "Engine/Storage/PreferenceStore.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"

namespace Engine {

class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    /// Replaces the contents of `scene` (keeping the objects that survive loads) with the scene
    /// named `name` and runs its start sequence; returns false with a message in `error`, leaving
    /// `scene` untouched, when there is no such scene or it is broken.
    using SceneSource = std::function<bool(Scene& scene, const std::string& name, std::string& error)>;

    /// With no store, the world keeps its progress in memory.
    explicit World(std::shared_ptr<PreferenceStore> prefs = nullptr, std::uint64_t seed = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Scene& ActiveScene() { return *_scene; }
    const Time& GetTime() const { return _time; }
    Random& GetRandom() { return _random; }
    PreferenceStore& Prefs() { return *_prefs; }

    void RegisterScene(std::string name, SceneBuilder builder);
    void SetSceneSource(SceneSource source) { _source = std::move(source); }
    /// Replaces the active scene (objects marked to survive stay) at the end of the current frame,
    /// or at once when called between frames. An unknown or broken scene leaves the current one
    /// running and is reported by `LastLoadError()`.
    void LoadScene(std::string name);
    const std::string& LastLoadError() const { return _lastLoadError; }

    /// One frame of `dt` seconds, then a pending scene load and the store's write-behind.
    void Frame(float dt);
    bool InFrame() const { return _inFrame; }

    /// The world-wide service of type T, made on first use (from a World& if T takes one).
    template <typename T>
    T& Service() {
        auto it = _services.find(typeid(T));
        if (it == _services.end()) {
            std::shared_ptr<T> made;
            if constexpr (std::is_constructible_v<T, World&>)
                made = std::make_shared<T>(*this);
            else
                made = std::make_shared<T>();
            it = _services.emplace(typeid(T), std::move(made)).first;
        }
        return *static_cast<T*>(it->second.get());
    }

private:
    void DoLoad(const std::string& name);

    Time _time;
    Random _random;
    std::shared_ptr<PreferenceStore> _prefs;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
    std::unique_ptr<Scene> _scene;
    std::unordered_map<std::string, SceneBuilder> _builders;
    SceneSource _source;
    std::optional<std::string> _pendingLoad;
    std::string _lastLoadError;
    bool _inFrame = false;
};

}  // namespace Engine
