#pragma once
// Chooses the view: each frame, after all per-frame work, the enabled virtual camera with the
// highest priority is live (among equals, the one enabled last). The main camera takes the live
// camera's placement; when the live camera changes it blends there from where the view was, over
// the new camera's blend time, with a smooth start and end. The first camera to go live is cut to.
// The brain exists once a virtual camera is enabled in the scene (`scene.System<CameraBrain>()`).
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSystem.h"

namespace Engine {

class VirtualCamera;
class Camera;

class CameraBrain : public SceneSystem {
public:
    explicit CameraBrain(Scene& scene) : SceneSystem(scene) {}

    /// After the other systems: the view settles once everything has moved.
    int Order() const override { return 1000; }
    void LateFrame(float dt) override;

    /// The virtual cameras enable and disable themselves here.
    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);

    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }
    /// 0..1 through the current blend; 1 when not blending.
    float BlendProgress() const;
    /// Where the brain put the view in the last frame.
    glm::vec3 ViewPosition() const { return _position; }
    glm::quat ViewRotation() const { return _rotation; }

private:
    VirtualCamera* Choose() const;
    void GoLive(VirtualCamera& camera);
    Camera* MainCamera();

    std::vector<Ref<VirtualCamera>> _cameras;  // in the order they were enabled
    Ref<VirtualCamera> _live;
    Ref<Camera> _main;
    glm::vec3 _position{0.0f};
    glm::quat _rotation{1, 0, 0, 0};
    glm::vec3 _fromPosition{0.0f};
    glm::quat _fromRotation{1, 0, 0, 0};
    float _blendTime = 0.0f;
    float _blendElapsed = 0.0f;
    bool _blending = false;
    bool _hasView = false;  // the view has been placed once: later switches blend
};

}  // namespace Engine
