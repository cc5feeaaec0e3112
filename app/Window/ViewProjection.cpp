/*
 * Builds the world-to-pixel matrix once, at construction, and works out the half height that
 * matches a perspective camera at the ground.
 */
#include "Window/ViewProjection.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Gaolkeeper {

ViewProjection::ViewProjection(glm::vec3 eye, glm::quat rotation, float halfHeight, int width, int height)
    : _rotation(glm::normalize(rotation)),
      _scale(static_cast<float>(height) * 0.5f / std::max(halfHeight, 1e-3f)),
      _width(static_cast<float>(width)),
      _height(static_cast<float>(height)) {
    glm::mat4 view = glm::mat4_cast(glm::inverse(_rotation)) * glm::translate(glm::mat4(1.0f), -eye);
    // The negative y scale turns y up into pixels down; depth stays in world units. With half
    // height 10 on a screen 800 high, a point 5 above the centre lands at 400 - 5 * 40 = 200.
    glm::mat4 pixels = glm::translate(glm::mat4(1.0f), glm::vec3(_width * 0.5f, _height * 0.5f, 0.0f)) *
                       glm::scale(glm::mat4(1.0f), glm::vec3(_scale, -_scale, 1.0f));
    _toScreen = pixels * view;
}

float ViewProjection::HalfHeightForPerspective(glm::vec3 eye, glm::quat rotation, float fovDegrees,
                                               float fallbackDistance) {
    glm::vec3 forward = glm::normalize(rotation) * glm::vec3(0, 0, 1);
    float distance = fallbackDistance;
    // Distance along the view ray to y = 0: height 10 with forward.y -0.5 gives 20. A nearly level
    // view would divide by almost zero, so it keeps the fallback.
    if (forward.y < -1e-3f && eye.y > 0.0f) distance = eye.y / -forward.y;
    return distance * std::tan(glm::radians(std::clamp(fovDegrees, 1.0f, 179.0f)) * 0.5f);
}

}  // namespace Gaolkeeper
