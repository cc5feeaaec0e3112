#pragma once
// A place the view can be: it sits at its follow target plus an offset (or where its node is, with
// no follow target) and faces its look-at target (or as its node faces). The camera brain makes the
// highest-priority virtual camera live and blends the main camera to it over the live camera's
// blend time.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

class VirtualCamera : public Component {
public:
    static constexpr const char* TypeName = "VirtualCamera";

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    SceneNode* FollowTarget() const { return _follow.Get(); }
    void SetFollowTarget(SceneNode* target) { _follow = target; }
    SceneNode* LookAtTarget() const { return _lookAt.Get(); }
    void SetLookAtTarget(SceneNode* target) { _lookAt = target; }
    /// From the follow target to the camera, in world axes.
    glm::vec3 Offset() const { return _offset; }
    void SetOffset(glm::vec3 offset) { _offset = offset; }
    /// Seconds the view takes to blend to this camera when it goes live; 0 cuts.
    float BlendTime() const { return _blendTime; }
    void SetBlendTime(float seconds) { _blendTime = seconds; }

    /// Moves the camera's node to where its targets put it now (the brain does this each frame).
    void UpdatePlacement();
    bool IsLive() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override {
        r.Field("_priority", _priority, Range{-1e6, 1e6});
        r.Field("_follow", _follow);
        r.Field("_lookAt", _lookAt);
        r.Field("_offset", _offset, Range::Coordinate());
        r.Field("_blendTime", _blendTime, Range::Duration(3600));
    }

private:
    int _priority = 0;
    Ref<SceneNode> _follow;
    Ref<SceneNode> _lookAt;
    glm::vec3 _offset{0.0f, 10.0f, -10.0f};
    float _blendTime = 1.0f;
};

}  // namespace Engine
