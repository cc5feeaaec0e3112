#pragma once
// Keeps its camera drawing render layer 7 only (culling mask 128), whatever else sets the mask.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Camera;
}

class LayersSwitcher : public Engine::Component {
public:
    static constexpr const char* TypeName = "LayersSwitcher";
    static constexpr int CullingMask = 128;

    void Reflect(Engine::Reflector& r) override;
    void Update() override;

private:
    Engine::Ref<Engine::Camera> _camera;
};
