#pragma once
// A label that always faces the camera: after all per-frame work it turns toward the scene's first
// camera, found when the label is created.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Camera;
}

class Billboard : public Engine::Component {
public:
    static constexpr const char* TypeName = "Billboard";

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Camera> _camera;
};
