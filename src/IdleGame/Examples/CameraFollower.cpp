/*
 * Records the node's starting offset to its target once, then closes part of the gap to target
 * plus offset in each late update.
 */
#include "IdleGame/Examples/CameraFollower.h"

#include <algorithm>

#include <glm/common.hpp>

#include "Engine/Core/SceneNode.h"
#include "Engine/Core/Time.h"

namespace Brenvik::IdleGame::Examples {

void CameraFollower::Awake() {
    if (_target) _positionOffset = Node().Position() - _target->Position();
}

void CameraFollower::LateUpdate() {
    if (!_target) return;
    // No smoothing (0 or less) means sticking to the target.
    const float fraction =
        SmoothingPower > 0.0f ? std::clamp(GetTime().DeltaTime() / SmoothingPower, 0.0f, 1.0f) : 1.0f;
    // A 0.03 s frame with `SmoothingPower` 0.3 covers a tenth of the remaining way.
    Node().SetPosition(glm::mix(Node().Position(), _target->Position() + _positionOffset, fraction));
}

}  // namespace Brenvik::IdleGame::Examples
