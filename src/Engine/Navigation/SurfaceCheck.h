#pragma once
// The checks a surface and build settings pass before Recast sees them, so that bad scene data
// ends in a `NavBuildError` naming the piece, never in a crash inside the builder.
#include "Engine/NavMesh.h"
#include "Engine/NavSurface.h"

namespace Engine::Navigation {

void CheckSettings(const NavBuildSettings& settings);
void CheckSurface(const NavSurface& surface);

}  // namespace Engine::Navigation
