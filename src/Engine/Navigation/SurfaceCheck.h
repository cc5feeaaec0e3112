#pragma once
// The checks a surface and build settings pass before Recast sees them, so that bad scene data
// ends in a `NavBuildError` naming the piece, never in a crash inside the builder.
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavSurface.h"

namespace Engine::Navigation {

void CheckSettings(const NavBuildSettings& settings);
/// A box the mesh can carve: finite, of positive size, and within the bounds of any map.
bool IsCarvable(const NavBox& box);
void CheckSurface(const NavSurface& surface);

}  // namespace Engine::Navigation
