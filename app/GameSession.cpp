/*
 * Builds a playable session from the options: first the store, then the world and runner on it,
 * then the services, and last the scene. The first `Open` only chooses the store and hands over to
 * the second, which does the rest. Failures they expect come back as null with a message, and the
 * destructor takes the world down before it flushes the store.
 */
#include "GameSession.h"

#include "Ads/DeveloperMode.h"
#include "Engine/Core/FaultReport.h"
#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Storage/FilePreferenceStore.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Storage/SaveFile.h"
#include "GameComponents.h"
#include "Platform/Analytics.h"
#include "Platform/PublisherSdk.h"

namespace Gaolkeeper {
namespace {

constexpr std::string_view SceneFileSuffix = ".scene.json";

/// A scene named by its file: the folder the game then loads its scenes from, and its name there.
bool SplitSceneFile(const std::filesystem::path& file, std::filesystem::path& folder, std::string& name,
                    std::string& error) {
    std::string leaf = file.filename().string();
    // A leaf that is nothing but the suffix is refused too, since it would leave an empty scene
    // name. "levels/Yard.scene.json" gives folder "levels" and name "Yard".
    if (leaf.size() <= SceneFileSuffix.size() || !leaf.ends_with(SceneFileSuffix)) {
        error = "a scene file's name ends in .scene.json: " + file.string();
        return false;
    }
    folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    name = leaf.substr(0, leaf.size() - SceneFileSuffix.size());
    return true;
}

/// The stand-ins of the outside services, as the command line sets them up.
void SetUpServices(Engine::World& world, const Options& options) {
    // A length given in the options wins in every mode, even 0; the default applies to the window
    // alone, so other modes get 0 seconds.
    const double adSeconds =
        options.adSeconds.value_or(options.mode == Mode::Window ? Options::DefaultWindowAdSeconds : 0.0);
    world.Service<Platform::PublisherSdk>().Configure(options.ads, static_cast<float>(adSeconds));
    // Analytics go beside the saved progress, and nowhere for a game that keeps none.
    if (!options.fresh)
        world.Service<Platform::Analytics>().SetFile(options.prefsPath.parent_path() / "analytics.jsonl");
    world.Service<DeveloperMode>().enabled = options.developer;
}

// A plain "Yard" is looked up in the scenes folder. "Yard.json" or "levels/Yard" counts as a file
// and is then refused by `SplitSceneFile` for its ending.
bool NamesAFile(const std::string& scene) {
    return scene.find('/') != std::string::npos || scene.ends_with(".json");
}

}  // namespace

// Members are initialised in the order the class declares them: the world needs `_prefs` already
// filled (the parameter is moved from by then), and the runner needs the world.
GameSession::GameSession(std::shared_ptr<Engine::PreferenceStore> prefs, const Options& options)
    : _prefs(std::move(prefs)),
      _world(std::make_unique<Engine::World>(_prefs, options.seed)),
      _runner(*_world, 1.0f / static_cast<float>(options.fps)) {}

GameSession::~GameSession() {
    // The scene goes before the store: components may still write on the way out.
    _world.reset();
    // Left to the members' own destruction, the world would go after this flush, which would then
    // miss its last writes.
    _prefs->Flush();
}

std::unique_ptr<GameSession> GameSession::Open(const Options& options, std::string& error) {
    std::shared_ptr<Engine::PreferenceStore> prefs;
    if (options.fresh)
        prefs = std::make_shared<Engine::MemoryPreferenceStore>();
    else
        try {
            prefs = std::make_shared<Engine::FilePreferenceStore>(options.prefsPath);
        } catch (const Engine::SaveFile::Error& e) {
            // Only a save-file error becomes a message; other exceptions pass on to the caller.
            error = e.what();
            return nullptr;
        }
    return Open(options, std::move(prefs), error);
}

std::unique_ptr<GameSession> GameSession::Open(const Options& options,
                                               std::shared_ptr<Engine::PreferenceStore> prefs,
                                               std::string& error) {
    std::filesystem::path folder = options.scenesDir;
    std::string name = options.scene;
    if (NamesAFile(options.scene) && !SplitSceneFile(options.scene, folder, name, error)) return nullptr;
    // The constructor is private, so std::make_unique cannot call it. From here on, a failed
    // return destroys the session and so flushes the store.
    std::unique_ptr<GameSession> session(new GameSession(std::move(prefs), options));
    session->World().Service<Engine::FaultReport>().SetStrict(options.strict);

    SetUpServices(session->World(), options);
    // The world has to be given its folder and loader before it is asked for a scene by name.
    Engine::UseSceneFiles(session->World(), folder, MakeGameSceneLoader());
    session->World().LoadScene(name);
    if (!session->World().LastLoadError().empty()) {
        error = "cannot load scene '" + options.scene + "':\n" + session->World().LastLoadError();
        return nullptr;
    }
    session->_sceneName = name;
    return session;
}

}  // namespace Gaolkeeper
