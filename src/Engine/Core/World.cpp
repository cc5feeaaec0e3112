#include "Engine/Core/World.h"

#include "Engine/Storage/MemoryPreferenceStore.h"

namespace Engine {

World::World(std::shared_ptr<PreferenceStore> prefs, std::uint64_t seed)
    : _random(seed),
      _prefs(prefs ? std::move(prefs) : std::make_shared<MemoryPreferenceStore>()),
      _scene(std::make_unique<Scene>(*this, _time)) {}

World::~World() {
    // The scene goes first: its components may still talk to the services and the store.
    _scene.reset();
    _prefs->Flush();
}

void World::RegisterScene(std::string name, SceneBuilder builder) { _builders[std::move(name)] = std::move(builder); }

void World::LoadScene(std::string name) {
    if (_inFrame)
        _pendingLoad = std::move(name);
    else
        DoLoad(name);
}

void World::DoLoad(const std::string& name) {
    _lastLoadError.clear();
    auto builder = _builders.find(name);
    if (builder != _builders.end()) {
        _scene->Clear();
        _scene->SetName(name);
        _scene->BeginLoading();
        builder->second(*_scene);
        _scene->FinishLoading();
        return;
    }
    if (!_source) {
        _lastLoadError = "no scene named '" + name + "'";
        return;
    }
    // The source checks the scene before it touches the running one, so a typo or a broken file
    // leaves the game where it was.
    std::string previous = _scene->Name();
    _scene->SetName(name);
    if (!_source(*_scene, name, _lastLoadError)) _scene->SetName(previous);
}

void World::Frame(float dt) {
    _inFrame = true;
    _scene->Frame(dt);
    _inFrame = false;
    if (_pendingLoad) {
        auto name = std::move(*_pendingLoad);
        _pendingLoad.reset();
        DoLoad(name);
    }
    _prefs->Tick();
}

}  // namespace Engine
