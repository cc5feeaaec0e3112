#pragma once
// A facility of a scene that takes part in the frame loop (physics, navigation, tweens, cameras).
// A scene makes each system on first use (`scene.System<PhysicsWorld>()`), keeps one of each type,
// and calls them in `Order()` in the phases below.
namespace Engine {

class Scene;

class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : _scene(scene) {}
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;
    virtual ~SceneSystem() = default;

    /// Lower runs first within a phase.
    virtual int Order() const { return 0; }
    /// In each physics step, after FixedUpdate and the tasks waiting for the step.
    virtual void PhysicsStep(float /*dt*/) {}
    /// Each frame after Update and the tasks (tweens advance here).
    virtual void FrameUpdate(float /*dt*/) {}
    /// Each frame after LateUpdate (cameras settle here).
    virtual void LateFrame(float /*dt*/) {}

    Scene& GetScene() const { return _scene; }

private:
    Scene& _scene;
};

}  // namespace Engine
