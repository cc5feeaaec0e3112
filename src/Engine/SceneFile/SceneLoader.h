#pragma once
// Loads scene files: builds the objects, their components and settings, the prefabs and the
// assets, resolves references once every object exists, then runs the start sequence (Awake for
// all, OnEnable for all, Start for all, in execution order). A broken file is never half loaded:
// every fault is reported at once and nothing of the file is left in the scene.
//
//     Engine::ComponentRegistry components;
//     RegisterAllComponents(components);
//     Engine::AssetRegistry assets;
//     RegisterAllAssets(assets);
//     Engine::UseSceneFiles(world, "scenes", Engine::SceneLoader(components, assets));
//     world.LoadScene("MainScene_ITER_2");   // scenes/MainScene_ITER_2.scene.json
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"
#include "Engine/SceneFile/SceneFileError.h"

namespace Engine {

class Scene;
class World;

/// What a load found wrong; empty when the file loaded.
struct SceneFileResult {
    std::vector<SceneFileError> errors;

    bool Ok() const { return errors.empty(); }
    /// Every fault on its own line.
    std::string Message() const { return JoinErrors(errors); }
};

/// A rule of the game about a whole scene that no single setting shows (say, one zone's setting
/// against another's). It reads the built scene, whose components have not woken, and adds its
/// faults to `errors`.
using SceneRule = std::function<void(const Scene& scene, SceneFileErrors& errors)>;

class SceneLoader {
public:
    SceneLoader(ComponentRegistry components, AssetRegistry assets);

    /// Adds a rule that every file loaded or checked must keep; it runs once the file has no other fault.
    void AddRule(SceneRule rule) { _rules.push_back(std::move(rule)); }

    const ComponentRegistry& Components() const { return _components; }
    const AssetRegistry& AssetKinds() const { return _assets; }

    /// Loads `file` into `scene`, which should hold only objects kept across loads (a fresh or a
    /// cleared scene), and starts it. On failure the scene is cleared again.
    SceneFileResult LoadFile(Scene& scene, const std::filesystem::path& file) const;
    /// The same for a file's text; `fileName` names it in the faults.
    SceneFileResult LoadText(Scene& scene, std::string_view text, const std::string& fileName) const;

    /// Every fault of a file, found by building it in a world of its own whose components never
    /// start (no hook runs).
    std::vector<SceneFileError> Check(const std::filesystem::path& file) const;
    std::vector<SceneFileError> CheckText(std::string_view text, const std::string& fileName) const;

private:
    SceneFileResult Build(Scene& scene, std::string_view text, const std::string& fileName, bool start) const;
    SceneFileResult BuildFile(Scene& scene, const std::filesystem::path& file, bool start) const;

    ComponentRegistry _components;
    AssetRegistry _assets;
    std::vector<SceneRule> _rules;
};

/// The file the scene `name` is kept in: `<scenesDir>/<name>.scene.json`. None when `name` is not
/// a plain scene name (letters, digits, '_', '.', '-'; no "..") and so could reach outside the folder.
std::optional<std::filesystem::path> SceneFilePath(const std::filesystem::path& scenesDir,
                                                   std::string_view name);

/// Lets `world.LoadScene(name)` load `<scenesDir>/<name>.scene.json` for every name that no builder
/// registered in code answers; the faults of a broken file are the world's `LastLoadError()`.
void UseSceneFiles(World& world, std::filesystem::path scenesDir, SceneLoader loader);

}  // namespace Engine
