/*
 * Spins the wheel's node frame by frame, using an angular speed prepared in `Start`.
 */
#include "Game/Prisoners/Wheel.h"

#include "Engine/Core/Time.h"

#include <glm/gtc/quaternion.hpp>

void Wheel::Reflect(Engine::Reflector& r) {
    r.Field("_agent", _agent);
    r.Field("_rotateSpeed", _rotateSpeed, Engine::Range::Degrees());
    r.Field("_agentSpeedForRotating", _agentSpeedForRotating, Engine::Range{0, 1000});
}

void Wheel::Start() {
    _rotation = glm::vec3(-_rotateSpeed, 0.0f, 0.0f);
}

void Wheel::Update() {
    const Engine::NavAgent* agent = _agent.Get();
    if (agent == nullptr || agent->Speed() <= _agentSpeedForRotating) return;
    // Degrees per second become this frame's radians: 360 over a 0.05 s frame gives -18 degrees
    // about x.
    const glm::vec3 step = glm::radians(_rotation * GetTime().DeltaTime());
    // Multiplying on the right turns the wheel about its own x axis.
    Node().SetLocalRotation(Node().LocalRotation() * glm::quat(step));
}
