#pragma once
// What a frame draws, gathered in one walk over the active part of the scene (a walk per kind
// would cost more than the drawing in a large scene): the shapes, the world texts, the outermost
// canvases (a canvas inside another is drawn as part of it) and the joysticks. Shapes, world texts
// and world-space canvases are drawn only when the camera's culling mask holds their object's
// layer; screen-space canvases and joysticks always are.
#include <vector>

#include "Engine/Input/Joystick.h"
#include "Engine/Core/Scene.h"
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

private:
    void Visit(const Engine::SceneNode& node, bool insideCanvas);

    int _cullingMask = -1;
};

}  // namespace Gaolkeeper
