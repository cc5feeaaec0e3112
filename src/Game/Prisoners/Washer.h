#pragma once
// A washing machine: it appears with the building animation and its drum turns.
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Game/Prisoners/Construction.h"

/// Each physics step the drum (`_suitsTransform`) turns `_rotateSpeed` degrees about its own z axis.
class Washer : public Construction {
public:
    static constexpr const char* TypeName = "Washer";

    void Reflect(Engine::Reflector& r) override;
    void Start() override { _vector3Rotate = {0.0f, 0.0f, _rotateSpeed}; }
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::SceneNode> _suitsTransform;
    float _rotateSpeed = 6.0f;
    glm::vec3 _vector3Rotate{0.0f};
};
