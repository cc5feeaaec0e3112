#pragma once
// What a frame draws, gathered in one walk over the active part of the scene (a walk per kind
// would cost more than the drawing in a large scene): the shapes, the world texts, the outermost
// canvases (a canvas inside another is drawn as part of it) and the joysticks. Shapes, world texts
// and world-space canvases are drawn only when the camera's culling mask holds their object's
// layer; screen-space canvases and joysticks always are.
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Visual/MeshRenderer.h"
#include "Engine/Visual/TextLabel.h"

namespace Gaolkeeper {

struct SceneDrawables {
    std::vector<Engine::MeshRenderer*> meshes;
    std::vector<Engine::TextLabel*> labels;
    std::vector<Engine::Canvas*> canvases;
    std::vector<Engine::Joystick*> joysticks;

    /// Refills the lists from `scene`: enabled components of active objects only, those in the
    /// world only on the layers of `cullingMask` (bit n for layer n; -1 for all).
    void Collect(const Engine::Scene& scene, int cullingMask);
    /// Refills only the canvases, the same as Collect finds, from the scene's list of canvases
    /// instead of a walk (the other lists are left empty): what a layout of the buttons needs.
    void CollectCanvases(const Engine::Scene& scene, int cullingMask);

private:
    void Visit(const Engine::SceneNode& node, bool insideCanvas);
    /// Empties the lists for a new collection through a camera of `cullingMask`.
    void Reset(int cullingMask);
    bool OnLayer(const Engine::SceneObject& object) const;
    /// Whether the walk reaches `canvas` as an outermost canvas: it and its object are live, every
    /// object above is active, and no live canvas stands above it (or before it on its object).
    static bool Outermost(const Engine::Canvas& canvas);

    int _cullingMask = -1;
};

}  // namespace Gaolkeeper
