#include "IdleGame/PopIn.h"

#include <glm/geometric.hpp>

#include "Engine/Core/SceneNode.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"

namespace Brenvik::IdleGame {

glm::vec3 PopIn(Engine::SceneNode& node, glm::vec3 overshoot, float halfDuration) {
    const glm::vec3 remembered = node.LocalScale();
    // A node that was left at scale 0 would pop in only to vanish again.
    const glm::vec3 settle = glm::length(remembered) < 1e-5f ? glm::vec3(1.0f) : remembered;
    node.Object().SetActive(true);
    node.SetLocalScale(glm::vec3(0.0f));
    Engine::Sequence pop(node.Object().OwnerScene());
    pop.Append(Engine::Tweens::Scale(node, overshoot, halfDuration))
        .Append(Engine::Tweens::Scale(node, settle, halfDuration));
    return remembered;
}

}  // namespace Brenvik::IdleGame
