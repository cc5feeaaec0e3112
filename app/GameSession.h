#pragma once
// One game as the front ends run it: the saved-progress store, the world and its runner, with the
// chosen scene loaded. The window, screenshots and headless runs all start from here.
#include <memory>
#include <string>

#include "Engine/Core/Runner.h"
#include "Engine/Core/World.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Options.h"

namespace Gaolkeeper {

class GameSession {
public:
    /// Opens the store (in memory with --fresh), makes the world and loads the scene. Returns null
    /// with a one-line message in `error` when the save cannot be used (another game holds it, or it
    /// is no regular file) or the scene cannot be loaded.
    static std::unique_ptr<GameSession> Open(const Options& options, std::string& error);
    /// The same on a store of the caller's (the import check runs the game on a file's records).
    static std::unique_ptr<GameSession> Open(const Options& options,
                                             std::shared_ptr<Engine::PreferenceStore> prefs,
                                             std::string& error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine::World& World() { return *_world; }
    Engine::Runner& Runner() { return _runner; }
    Engine::PreferenceStore& Prefs() { return *_prefs; }
    const std::string& SceneName() const { return _sceneName; }
    /// Whether game time has reached `seconds`; a rounding error of the frame time's sum (a
    /// thousandth of a frame) does not cost an extra frame.
    bool HasReached(double seconds) const {
        return _world->GetTime().Elapsed() >= seconds - 1e-3 * _runner.FrameTime();
    }
    /// Writes the saved progress now (the window does it when the player quits).
    void Save() { _prefs->Flush(); }

private:
    GameSession(std::shared_ptr<Engine::PreferenceStore> prefs, const Options& options);

    std::shared_ptr<Engine::PreferenceStore> _prefs;
    std::unique_ptr<Engine::World> _world;
    Engine::Runner _runner;
    std::string _sceneName;
};

}  // namespace Gaolkeeper
