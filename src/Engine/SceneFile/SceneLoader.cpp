/*
 * Turns scene-file text into objects along one path: the load and check calls lead to Build, which
 * parses, reads, builds the walkable mesh, applies the rules, and then either keeps the content or
 * empties the scene. Loading and checking differ in the scene they fill and in the start flag.
 * UseSceneFiles ties this to a world: it maps a name to a path, checks the file in a scratch
 * world, and only then clears the running scene and loads.
 */
#include "Engine/SceneFile/SceneLoader.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavBuildError.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/SceneFile/SceneAssets.h"
#include "Engine/SceneFile/SceneFileContent.h"
#include "Engine/SceneFile/detail/SceneFileReader.h"
#include "Engine/SceneFile/detail/SceneJson.h"

namespace Engine {

namespace {

bool ReadText(const std::filesystem::path& file, std::string& text, std::string& fault) {
    std::error_code ec;
    // The error_code overloads report a failed query through ec instead of throwing, so it ends as
    // a fault text like the others.
    if (!std::filesystem::is_regular_file(file, ec)) {
        fault = std::filesystem::exists(file, ec) ? "not a file" : "no such file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // This catches a file that did not open. An empty file sets the fail bit on buffer, not on in,
    // so it goes on as empty text for the parser to judge.
    if (!in) {
        fault = "the file cannot be read";
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

// Before any component wakes, so that agents enabled by the load find the mesh. A file without a
// walkable surface loaded into an emptied scene leaves no mesh of an earlier file behind.
void BuildNavigation(Scene& scene, const SceneFileContent& content, bool fresh, SceneFileErrors& errors) {
    const auto& navigation = content.Navigation();
    if (!navigation) {
        // If the scene already held objects, a mesh built for them stays.
        if (auto* system = scene.FindSystem<NavigationSystem>(); system && fresh) system->Clear();
        return;
    }
    try {
        scene.System<NavigationSystem>().Build(navigation->surface, navigation->build);
    } catch (const NavBuildError& e) {
        errors.Add("navigation", "", e.what());
    }
}

}  // namespace

SceneLoader::SceneLoader(ComponentRegistry components, AssetRegistry assets)
    : _components(std::move(components)), _assets(std::move(assets)) {}

SceneFileResult SceneLoader::LoadFile(Scene& scene, const std::filesystem::path& file) const {
    return BuildFile(scene, file, true);
}

SceneFileResult SceneLoader::LoadText(Scene& scene, std::string_view text,
                                      const std::string& fileName) const {
    return Build(scene, text, fileName, true);
}

std::vector<SceneFileError> SceneLoader::Check(const std::filesystem::path& file) const {
    World scratch;
    // The faults are plain strings and numbers, so they can outlive the scratch world they were
    // found in.
    return BuildFile(scratch.ActiveScene(), file, false).errors;
}

std::vector<SceneFileError> SceneLoader::CheckText(std::string_view text, const std::string& fileName) const {
    World scratch;
    return Build(scratch.ActiveScene(), text, fileName, false).errors;
}

SceneFileResult SceneLoader::BuildFile(Scene& scene, const std::filesystem::path& file, bool start) const {
    std::string text, fault;
    // An unreadable file returns before Build, so the scene is not touched, whereas a fault found
    // in Build clears it.
    if (!ReadText(file, text, fault)) return {{{file.string(), "", "", fault}}};
    return Build(scene, text, file.string(), start);
}

SceneFileResult SceneLoader::Build(Scene& scene, std::string_view text, const std::string& fileName,
                                   bool start) const {
    // With no object in the scene, nothing can point into the files loaded before this one.
    const bool fresh = scene.ObjectCount() == 0;
    // The object count has to be taken before this point, because the reader adds the new file's
    // objects to the same scene.
    scene.BeginLoading();
    SceneFileErrors errors(fileName);
    SceneJson parsed = ParseSceneJson(text, fileName);
    for (auto& e : parsed.errors) errors.Add(std::move(e));
    auto content = std::make_unique<SceneFileContent>(scene.GetWorld(), fileName);
    // The test is parsed.valid, not errors.Empty(), so a document that is valid despite reported
    // faults is still read and its further faults join the same list.
    if (parsed.valid) SceneFileReader(_components, _assets, *content, errors).Read(parsed.document, scene);
    if (errors.Empty()) BuildNavigation(scene, *content, fresh, errors);
    // The list is tested once, before the loop, so every rule runs even after an earlier one has
    // added a fault.
    if (errors.Empty())
        for (const auto& rule : _rules) rule(scene, errors);
    // On success SceneAssets takes over the content that components may point into. On failure the
    // scene is cleared first, and the content is destroyed only when this function returns.
    if (errors.Empty())
        scene.System<SceneAssets>().Add(std::move(content), fresh);
    else
        scene.Clear();
    // A failed load also finishes loading, on the emptied scene. A check never gets here, so its
    // components do not wake.
    if (start) scene.FinishLoading();
    return {std::move(errors.All())};
}

std::optional<std::filesystem::path> SceneFilePath(const std::filesystem::path& scenesDir,
                                                   std::string_view name) {
    auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '-';
    };
    // Single dots pass, so "Level.1" gives "Level.1.scene.json", while "a..b" is refused. Slashes
    // and colons fail the character test below, so a name cannot lead into another folder.
    if (name.empty() || name.find("..") != std::string_view::npos) return std::nullopt;
    for (char c : name)
        if (!plain(c)) return std::nullopt;
    return scenesDir / (std::string(name) + ".scene.json");
}

void UseSceneFiles(World& world, std::filesystem::path scenesDir, SceneLoader loader) {
    world.SetSceneSource([dir = std::move(scenesDir), loader = std::move(loader)](
                             Scene& scene, const std::string& name, std::string& error) {
        auto file = SceneFilePath(dir, name);
        if (!file) {
            error = "'" + name + "' is not a scene name (letters, digits, '_', '.' and '-' only)";
            return false;
        }
        std::error_code ec;
        if (!std::filesystem::exists(*file, ec)) {
            error = "no scene named '" + name + "' (" + file->string() + " does not exist)";
            return false;
        }
        // The whole file is tried in a scratch world first, so a broken one leaves the running
        // scene as it was.
        if (auto faults = loader.Check(*file); !faults.empty()) {
            error = JoinErrors(faults);
            return false;
        }
        // LoadFile reads the file again, so it can still fail if the file changed after the check;
        // the old objects are gone by then.
        scene.Clear();
        auto result = loader.LoadFile(scene, *file);
        error = result.Message();
        return result.Ok();
    });
}

}  // namespace Engine
