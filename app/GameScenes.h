#pragma once
// The check of scene files that --check-scene and gaolkeeper-scene-check run, with the game's
// scene loader (GameComponents.h). Needs no window (no SDL).
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "Engine/SceneFile/SceneLoader.h"

namespace Gaolkeeper {

/// Checks each file with the loader's own check: its faults one a line to `err`, a verdict line
/// per file to `out`. Returns 0 when every file is sound, 1 otherwise.
int CheckSceneFiles(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err);

}  // namespace Gaolkeeper
