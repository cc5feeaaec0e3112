#include "Window/ViewProjection.h"

#include <algorithm>
#include <cmath>

namespace Gaolkeeper {

ViewProjection::ViewProjection(glm::vec3 eye, glm::quat rotation, float halfHeight, int width, int height)
    : _eye(eye),
      _rotation(glm::normalize(rotation)),
      _inverse(glm::inverse(_rotation)),
      _scale(static_cast<float>(height) * 0.5f / std::max(halfHeight, 1e-3f)),
      _width(static_cast<float>(width)),
      _height(static_cast<float>(height)) {}

float ViewProjection::HalfHeightForPerspective(glm::vec3 eye, glm::quat rotation, float fovDegrees,
                                               float fallbackDistance) {
    glm::vec3 forward = glm::normalize(rotation) * glm::vec3(0, 0, 1);
    float distance = fallbackDistance;
    if (forward.y < -1e-3f && eye.y > 0.0f) distance = eye.y / -forward.y;
    return distance * std::tan(glm::radians(std::clamp(fovDegrees, 1.0f, 179.0f)) * 0.5f);
}

glm::vec3 ViewProjection::Project(glm::vec3 world) const {
    glm::vec3 view = _inverse * (world - _eye);
    return {_width * 0.5f + view.x * _scale, _height * 0.5f - view.y * _scale, view.z};
}

}  // namespace Gaolkeeper
