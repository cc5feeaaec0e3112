#pragma once
// The tweens the game plays, each made in its target's scene and started at the next frame phase,
// with the project-wide default ease (`TweenSystem::DefaultEase`). Each reads its start value when
// it starts (or when its sequence reaches it) and ends exactly on its end value.
//
//     Tweens::LocalMove(item, slot, 0.15f).OnComplete(done);
//     Tweens::FinishAll(item);   // every running tween of the node jumps to its end, callbacks run
#include <cstddef>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class SceneNode;
class Component;
class UiGroup;
class UiRect;
class Image;

class Tweens {
public:
    /// World position.
    static Tween Move(SceneNode& node, glm::vec3 to, float duration);
    /// World height only; x and z are left to others.
    static Tween MoveY(SceneNode& node, float y, float duration);
    static Tween LocalMove(SceneNode& node, glm::vec3 to, float duration);
    /// A local move to `to` that hops `jumps` times on the way, each hop `height` high (along the
    /// parent's up axis). The hops follow the eased progress, so the last one lands on arrival.
    static Tween LocalJump(SceneNode& node, glm::vec3 to, float height, int jumps, float duration);
    /// Local rotation to Euler angles (degrees), the shortest way round: 350 to 10 turns 20 degrees.
    static Tween LocalRotate(SceneNode& node, glm::vec3 eulerDegrees, float duration);
    /// World rotation to Euler angles (degrees), the shortest way round.
    static Tween Rotate(SceneNode& node, glm::vec3 eulerDegrees, float duration);
    /// Local scale.
    static Tween Scale(SceneNode& node, glm::vec3 to, float duration);
    /// Shakes the local scale about its start value by up to `strength`, `vibrato` half-swings
    /// dying away over the duration, and ends on the start value. `elasticity` (0..1) is how far
    /// the swings go below the start value, relative to how far they go above it.
    static Tween PunchScale(SceneNode& node, glm::vec3 strength, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    /// Opacity of a group (0..1).
    static Tween Fade(UiGroup& group, float opacity, float duration);
    /// Alpha of an image's colour.
    static Tween Fade(Image& image, float alpha, float duration);
    /// Size of an interface rectangle.
    static Tween Size(UiRect& rect, glm::vec2 size, float duration);

    /// Finishes the free-standing tweens of a node (or of a UI group, image or rectangle): each
    /// jumps to its end and runs its callback. Returns how many there were.
    static std::size_t FinishAll(const SceneNode& node);
    static std::size_t FinishAll(const Component& target);
    /// Stops them where they stand, without callbacks.
    static std::size_t KillAll(const SceneNode& node);
    static std::size_t KillAll(const Component& target);
    /// Free-standing tweens of the target still running.
    static std::size_t CountOf(const SceneNode& node);
    static std::size_t CountOf(const Component& target);
};

}  // namespace Engine
