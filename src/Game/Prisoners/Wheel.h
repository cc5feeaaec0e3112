#pragma once
// A wheel of the bus: it turns while the bus's agent is set to drive faster than a threshold.
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavAgent.h"

/// The turn follows the agent's configured speed, not its velocity, so a braking bus's wheels keep
/// turning until the bus is set to a crawl.
class Wheel : public Engine::Component {
public:
    static constexpr const char* TypeName = "Wheel";

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::NavAgent> _agent;
    float _rotateSpeed = 360.0f;
    float _agentSpeedForRotating = 1.0f;
    glm::vec3 _rotation{0.0f};
};
