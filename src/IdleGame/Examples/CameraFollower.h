#pragma once
// An example camera rig that trails its target at a fixed offset.
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class SceneNode;
}

namespace Brenvik::IdleGame::Examples {

/// Keeps the offset to `_target` it had when created; after all per-frame work it closes the
/// fraction frame time / `SmoothingPower` (at most all) of the way to the target plus that offset.
class CameraFollower : public Engine::Component {
public:
    static constexpr const char* TypeName = "CameraFollower";

    void Reflect(Engine::Reflector& r) override {
        r.Field("SmoothingPower", SmoothingPower, Engine::Range::Duration());
        r.Field("_target", _target);
    }
    void Awake() override;
    void LateUpdate() override;

private:
    float SmoothingPower = 0.3f;
    Engine::Ref<Engine::SceneNode> _target;
    glm::vec3 _positionOffset{0.0f};
};

}  // namespace Brenvik::IdleGame::Examples
