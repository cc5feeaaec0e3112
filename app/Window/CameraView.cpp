#include "Window/CameraView.h"

#include "Engine/Camera/Camera.h"

namespace Gaolkeeper {

ViewProjection CameraView::Of(const Engine::Scene& scene, int width, int height) {
    return Of(Engine::Camera::Main(scene), width, height);
}

ViewProjection CameraView::Of(const Engine::Camera* camera, int width, int height) {
    if (!camera) {
        glm::quat tilt = Engine::SceneNode::QuatFromEuler({DefaultPitch, 0.0f, 0.0f});
        return ViewProjection(DefaultEye, tilt, DefaultHalfHeight, width, height);
    }
    glm::vec3 eye = camera->Node().Position();
    glm::quat rotation = camera->Node().Rotation();
    // A perspective lens is shown orthographically at the scale it has where it looks at the ground.
    float half = camera->IsOrthographic()
                     ? camera->OrthographicSize()
                     : ViewProjection::HalfHeightForPerspective(eye, rotation, camera->FieldOfView());
    return ViewProjection(eye, rotation, half, width, height);
}

}  // namespace Gaolkeeper
