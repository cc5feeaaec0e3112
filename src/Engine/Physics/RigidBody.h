#pragma once
// Makes its object a body the physics world moves: each step it falls under gravity (if it uses
// it), moves by its velocity, and comes to rest on the floor (y = 0), on the top of a solid volume
// that does not fall itself, or on another body at rest. Its shape is the solid volumes of its
// object and of descendants that carry no body of their own.
//
// A kinematic body is frozen in place: the world neither pulls nor moves it; code moves its node.
// A body also makes its volumes count as moving for overlap reports (see PhysicsWorld). An object
// has one body: a second RigidBody on it stays out of the simulation.
//
// Motion is kept simple on purpose: contacts are resolved only downwards (no pushing sideways, no
// bouncing, no friction), which is what dropped bills and thrown props need.
#include <cstddef>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

class PhysicsWorld;

class RigidBody : public Component {
public:
    static constexpr const char* TypeName = "RigidBody";

    glm::vec3 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec3 velocity) { _velocity = velocity; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    bool IsKinematic() const { return _isKinematic; }
    /// Making the body kinematic also stops it (velocity 0), so it stays where it is.
    void SetKinematic(bool isKinematic);
    /// True when the last physics step left the body standing on something.
    bool IsResting() const { return _resting; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    /// A body that leaves the simulation forgets its motion: switched on again, it starts at rest.
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    glm::vec3 _velocity{0.0f};
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _resting = false;
    std::size_t _stepIndex = 0;  // the body's place in the physics world's step
};

}  // namespace Engine
