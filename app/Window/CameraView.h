#pragma once
// The view a frame of the scene is drawn through: the main camera (placed by the camera brain)
// seen orthographically, or a default tilted view over the origin when the scene has no camera.
#include "Engine/Camera/Camera.h"
#include "Engine/Core/Scene.h"
#include "Window/ViewProjection.h"

namespace Gaolkeeper {

class CameraView {
public:
    /// Where the default view sits and how it is tilted (degrees down from the horizon).
    static constexpr glm::vec3 DefaultEye{0.0f, 14.0f, -12.0f};
    static constexpr float DefaultPitch = 50.0f;
    static constexpr float DefaultHalfHeight = 8.0f;

    /// The view of `scene` on a `width` x `height` pixel screen.
    static ViewProjection Of(const Engine::Scene& scene, int width, int height);
    /// The same through `camera`, the scene's main camera found already (null: none), since finding
    /// it walks the whole scene.
    static ViewProjection Of(const Engine::Camera* camera, int width, int height);
};

}  // namespace Gaolkeeper
