#pragma once
// The 2.5D view of the window: an orthographic projection along a (tilted) camera's forward axis,
// mapping world points to screen pixels (x right, y down) with a depth for back-to-front sorting.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Gaolkeeper {

class ViewProjection {
public:
    /// A view from `eye` turned by `rotation` (looking along its +Z, +Y up), showing `halfHeight`
    /// world units above and below the screen centre on a `width` x `height` pixel screen.
    ViewProjection(glm::vec3 eye, glm::quat rotation, float halfHeight, int width, int height);

    /// The half height an orthographic view needs to frame what a perspective camera with this
    /// vertical field of view (degrees) shows at the ground (y = 0) point it looks at. A camera that
    /// does not look down at the ground frames `fallbackDistance` ahead.
    static float HalfHeightForPerspective(glm::vec3 eye, glm::quat rotation, float fovDegrees,
                                          float fallbackDistance = 10.0f);

    /// Screen x and y in pixels; z is the distance along the view direction (larger is farther).
    glm::vec3 Project(glm::vec3 world) const { return glm::vec3(_toScreen * glm::vec4(world, 1.0f)); }
    /// The same as a matrix: (x, y, depth, 1) = ToScreen() * (world, 1).
    const glm::mat4& ToScreen() const { return _toScreen; }
    /// World units to pixels.
    float PixelsPerUnit() const { return _scale; }
    /// The direction the view looks along, in the world.
    glm::vec3 Forward() const { return _rotation * glm::vec3(0, 0, 1); }
    glm::vec2 ScreenSize() const { return {_width, _height}; }

private:
    glm::quat _rotation;
    glm::mat4 _toScreen;
    float _scale;
    float _width;
    float _height;
};

}  // namespace Gaolkeeper
