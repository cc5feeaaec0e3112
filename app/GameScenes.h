#pragma once
// The game's scene files: the loader that knows every engine and game component type and asset
// kind, and the check of files that --check-scene runs. Needs no window (no SDL).
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "Engine/SceneFile/SceneLoader.h"

namespace Gaolkeeper {

Engine::SceneLoader MakeGameSceneLoader();

/// Checks each file with the loader's own check: its faults one a line to `err`, a verdict line
/// per file to `out`. Returns 0 when every file is sound, 1 otherwise.
int CheckSceneFiles(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err);

}  // namespace Gaolkeeper
