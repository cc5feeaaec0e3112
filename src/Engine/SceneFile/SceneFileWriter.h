#pragma once
// Writes a scene back as scene-file text (the format SceneLoader reads): every object with its
// name, active flag, placement, render layer, components and their settings, and the prefabs of
// the file the scene was loaded from. Reading the text back builds the same objects.
//
// The assets and the walkable surface are not written: nothing changes them at run time, so a
// tool that saves an edited scene keeps those members from the file it loaded. Settings naming an
// asset are written by the asset's name.
#include <string>

namespace Engine {

class Scene;

/// The scene as scene-file JSON text, indented by two spaces.
std::string WriteSceneFile(const Scene& scene);

}  // namespace Engine
