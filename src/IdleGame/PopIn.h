#pragma once
// The pop-in of something that comes into view: it grows from nothing past its size and settles.
#include <glm/vec3.hpp>

namespace Engine {
class SceneNode;
}

namespace Brenvik::IdleGame {

/// Activates the node's object and scales it from 0 to `overshoot` over `halfDuration`, then back to
/// the scale it had (to 1 on each axis if that was zero) over another `halfDuration`. Returns the
/// scale it had.
glm::vec3 PopIn(Engine::SceneNode& node, glm::vec3 overshoot, float halfDuration);

}  // namespace Brenvik::IdleGame
