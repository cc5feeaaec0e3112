/*
 * Builds the engine's ready-made animations and puts each into the TweenSystem of its target's
 * scene. A factory method calls Start, which makes a LerpTween, JumpTween or PunchTween and
 * returns a handle sharing ownership of that state with the system. The system's frame step then
 * drives TweenState, which calls Capture once to read the start value and Apply with the eased
 * progress. What LerpTween moves is chosen by a small accessor struct with Get, Set and Lerp, so a
 * new plain property needs only such a struct and a factory method. The finish, kill and count
 * methods find tweens by target address.
 */
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Scene.h"
#include "Engine/Tween/TweenSystem.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Ui/UiRect.h"

namespace Engine {

namespace {

// The node's address is the lookup key, so it must be the same address that FinishAll, KillAll and
// CountOf pass. The control block lets TweenState notice that the node was destroyed.
TweenTarget TargetOf(const SceneNode& node) {
    return {&node, ControlOf(&node)};
}
// Taking the Component base makes the key the address of that base, just as in FinishAll(const
// Component&), so both agree whatever the derived type is.
TweenTarget TargetOf(const Component& c) {
    return {&c, c.Control()};
}

// One value of one target, moved from its start value towards `to`. `Access` reads and writes the
// value; `Lerp` blends two values by the eased progress.
template <typename Target, typename Value, typename Access>
class LerpTween final : public TweenState {
public:
    // The end value is fixed here, but the start value is not read until Capture. Changes to the
    // target between making the tween and its first step therefore count.
    LerpTween(Target& target, Value to, float duration)
        : TweenState(TargetOf(target), duration, TweenSystem::DefaultEase()), _target(target), _to(to) {}

protected:
    void Capture() override { _from = Access::Get(_target); }
    // At the end the stored value is written instead of a blend, because a + (b - a) * p can miss
    // b by a rounding error.
    void Apply(float p) override { Access::Set(_target, p >= 1.0f ? _to : Access::Lerp(_from, _to, p)); }

private:
    // A plain reference that does not keep the target alive. Step and Finish ask TargetAlive
    // before they get as far as Capture or Apply.
    Target& _target;
    Value _from{};
    Value _to;
};

template <typename V>
V Mix(V a, V b, float p) {
    return a + (b - a) * p;
}

struct WorldPosition {
    static glm::vec3 Get(SceneNode& n) { return n.Position(); }
    static void Set(SceneNode& n, glm::vec3 v) { n.SetPosition(v); }
    static constexpr auto Lerp = Mix<glm::vec3>;
};
struct WorldHeight {
    static float Get(SceneNode& n) { return n.Position().y; }
    // Reads the position anew at each step, so x and z set by other code or another tween in the
    // meantime are kept.
    static void Set(SceneNode& n, float y) {
        glm::vec3 p = n.Position();
        n.SetPosition({p.x, y, p.z});
    }
    static constexpr auto Lerp = Mix<float>;
};
struct LocalPosition {
    static glm::vec3 Get(SceneNode& n) { return n.LocalPosition(); }
    static void Set(SceneNode& n, glm::vec3 v) { n.SetLocalPosition(v); }
    static constexpr auto Lerp = Mix<glm::vec3>;
};
struct LocalScale {
    static glm::vec3 Get(SceneNode& n) { return n.LocalScale(); }
    static void Set(SceneNode& n, glm::vec3 v) { n.SetLocalScale(v); }
    static constexpr auto Lerp = Mix<glm::vec3>;
};
// The shortest way: of q and -q (the same orientation) blend towards the one nearer the start.
glm::quat ShortSlerp(glm::quat a, glm::quat b, float p) {
    return glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, p);
}
struct LocalRotation {
    static glm::quat Get(SceneNode& n) { return n.LocalRotation(); }
    static void Set(SceneNode& n, glm::quat q) { n.SetLocalRotation(q); }
    static constexpr auto Lerp = ShortSlerp;
};
struct WorldRotation {
    static glm::quat Get(SceneNode& n) { return n.Rotation(); }
    static void Set(SceneNode& n, glm::quat q) { n.SetRotation(q); }
    static constexpr auto Lerp = ShortSlerp;
};
struct GroupOpacity {
    static float Get(UiGroup& g) { return g.Opacity(); }
    static void Set(UiGroup& g, float v) { g.SetOpacity(v); }
    static constexpr auto Lerp = Mix<float>;
};
struct ImageAlpha {
    static float Get(Image& i) { return i.Alpha(); }
    static void Set(Image& i, float v) { i.SetAlpha(v); }
    static constexpr auto Lerp = Mix<float>;
};
struct RectSize {
    static glm::vec2 Get(UiRect& r) { return r.Size(); }
    static void Set(UiRect& r, glm::vec2 v) { r.SetSize(v); }
    static constexpr auto Lerp = Mix<glm::vec2>;
};

class JumpTween final : public TweenState {
public:
    JumpTween(SceneNode& node, glm::vec3 to, float height, int jumps, float duration)
        : TweenState(TargetOf(node), duration, TweenSystem::DefaultEase()),
          _node(node),
          _to(to),
          _height(height),
          _jumps(jumps) {}

protected:
    // The start is in the parent's space, as is `_to`, so the path follows a moving parent.
    void Capture() override { _from = _node.LocalPosition(); }
    // The arcs follow the eased progress too, so the item lands with its last hop as it arrives.
    void Apply(float p) override {
        if (p >= 1.0f) {
            _node.SetLocalPosition(_to);
            return;
        }
        // Progress counted in hops: the whole part is the number of hops done, the fraction is the
        // place within the current one. The clamp keeps the hop count in range if the ease dips
        // below 0.
        const float hops = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(_jumps);
        const float s = hops - std::floor(hops);
        // The parabola 4s(1 - s) is 0 at both ends of a hop and 1 in its middle. With 2 jumps, p =
        // 0.25 gives hops = 0.5 and s = 0.5, so the full height; p = 0.5 gives s = 0, back on the
        // straight line.
        _node.SetLocalPosition(Mix(_from, _to, p) + glm::vec3(0, _height * 4 * s * (1 - s), 0));
    }

private:
    SceneNode& _node;
    glm::vec3 _from{0.0f};
    glm::vec3 _to;
    float _height;
    int _jumps;
};

class PunchTween final : public TweenState {
public:
    PunchTween(SceneNode& node, glm::vec3 strength, float duration, int vibrato, float elasticity)
        : TweenState(TargetOf(node), duration, TweenSystem::DefaultEase()),
          _node(node),
          _strength(strength),
          _vibrato(vibrato),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

protected:
    void Capture() override { _from = _node.LocalScale(); }
    // A sine of `vibrato` half-swings under an envelope that falls from 1 to 0: the end is the start.
    void Apply(float p) override {
        // Outside 0..1 the envelope (1 - p) would grow past 1 or turn negative and flip the
        // swings.
        p = std::clamp(p, 0.0f, 1.0f);
        // With vibrato 2 and elasticity 0.5, p = 0.25 gives a sine of 1 and adds 0.75 of the
        // strength; p = 0.75 gives -1, halved to -0.5, and takes away 0.125 of it.
        float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(_vibrato) * p);
        if (swing < 0) swing *= _elasticity;
        _node.SetLocalScale(p >= 1.0f ? _from : _from + _strength * ((1 - p) * swing));
    }

private:
    SceneNode& _node;
    glm::vec3 _from{1.0f};
    glm::vec3 _strength;
    int _vibrato;
    float _elasticity;
};

template <typename T>
TweenSystem& SystemOf(const T& target) {
    // Components and nodes reach their scene by different calls. `if constexpr` drops the branch
    // that does not fit, so T needs only the calls of its own branch.
    if constexpr (std::is_base_of_v<Component, T>)
        return target.GetScene().template System<TweenSystem>();
    else
        return target.Object().OwnerScene().template System<TweenSystem>();
}

template <typename State, typename Target, typename... Args>
Tween Start(Target& target, Args&&... args) {
    // A negative duration throws in the TweenState constructor, before Add, so the system never
    // holds a half-made tween.
    auto state = std::make_shared<State>(target, std::forward<Args>(args)...);
    SystemOf(target).Add(state);
    return Tween(std::move(state));
}

}  // namespace

Tween Tweens::Move(SceneNode& node, glm::vec3 to, float duration) {
    return Start<LerpTween<SceneNode, glm::vec3, WorldPosition>>(node, to, duration);
}

Tween Tweens::MoveY(SceneNode& node, float y, float duration) {
    return Start<LerpTween<SceneNode, float, WorldHeight>>(node, y, duration);
}

Tween Tweens::LocalMove(SceneNode& node, glm::vec3 to, float duration) {
    return Start<LerpTween<SceneNode, glm::vec3, LocalPosition>>(node, to, duration);
}

Tween Tweens::LocalJump(SceneNode& node, glm::vec3 to, float height, int jumps, float duration) {
    // Checked before Start, so a bad count adds nothing to the scene.
    if (jumps < 1) throw ArgumentOutOfRangeError("jumps", "a jump needs at least one hop");
    return Start<JumpTween>(node, to, height, jumps, duration);
}

Tween Tweens::LocalRotate(SceneNode& node, glm::vec3 eulerDegrees, float duration) {
    // A quaternion holds an orientation, not a number of turns: starting from 0 degrees, a target
    // of 270 turns 90 the other way, and 360 shows no turn.
    return Start<LerpTween<SceneNode, glm::quat, LocalRotation>>(node, SceneNode::QuatFromEuler(eulerDegrees),
                                                                 duration);
}

Tween Tweens::Rotate(SceneNode& node, glm::vec3 eulerDegrees, float duration) {
    return Start<LerpTween<SceneNode, glm::quat, WorldRotation>>(node, SceneNode::QuatFromEuler(eulerDegrees),
                                                                 duration);
}

Tween Tweens::Scale(SceneNode& node, glm::vec3 to, float duration) {
    return Start<LerpTween<SceneNode, glm::vec3, LocalScale>>(node, to, duration);
}

Tween Tweens::PunchScale(SceneNode& node, glm::vec3 strength, float duration, int vibrato, float elasticity) {
    // With 0 half-swings the sine would stay 0 and the punch would show nothing.
    if (vibrato < 1) throw ArgumentOutOfRangeError("vibrato", "a punch needs at least one swing");
    return Start<PunchTween>(node, strength, duration, vibrato, elasticity);
}

Tween Tweens::Fade(UiGroup& group, float opacity, float duration) {
    return Start<LerpTween<UiGroup, float, GroupOpacity>>(group, opacity, duration);
}

Tween Tweens::Fade(Image& image, float alpha, float duration) {
    return Start<LerpTween<Image, float, ImageAlpha>>(image, alpha, duration);
}

Tween Tweens::Size(UiRect& rect, glm::vec2 size, float duration) {
    return Start<LerpTween<UiRect, glm::vec2, RectSize>>(rect, size, duration);
}

// Matches tweens made on the node itself. A fade on a group or image is keyed by that component,
// so it needs the overload below.
std::size_t Tweens::FinishAll(const SceneNode& node) {
    return SystemOf(node).FinishAll(&node);
}
std::size_t Tweens::FinishAll(const Component& target) {
    return SystemOf(target).FinishAll(&target);
}
std::size_t Tweens::KillAll(const SceneNode& node) {
    return SystemOf(node).KillAll(&node);
}
std::size_t Tweens::KillAll(const Component& target) {
    return SystemOf(target).KillAll(&target);
}
std::size_t Tweens::CountOf(const SceneNode& node) {
    return SystemOf(node).CountOf(&node);
}
std::size_t Tweens::CountOf(const Component& target) {
    return SystemOf(target).CountOf(&target);
}

}  // namespace Engine
