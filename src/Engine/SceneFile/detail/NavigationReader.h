#pragma once
// Reads the "navigation" section of a scene file: the walkable floor pieces with their area
// numbers, the walls, the obstacle footprints, and how finely the mesh is built.
#include <optional>

#include <nlohmann/json.hpp>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/SceneFile/SceneFileError.h"

namespace Engine {

/// What a navigation mesh of the scene is built from.
struct SceneNavigation {
    NavSurface surface;
    NavBuildSettings build;
};

/// Reads `section`; every fault is reported under the object path "navigation". The surface is
/// also checked as the mesh builder would check it, so a file that passes builds.
std::optional<SceneNavigation> ReadNavigation(const nlohmann::json& section, SceneFileErrors& errors);

}  // namespace Engine
