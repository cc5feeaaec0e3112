/*
 * Registers a body with the scene's physics world while it is enabled; the world, a friend of the
 * class, works on its private motion state in between.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Core/Scene.h"

namespace Engine {

void RigidBody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (isKinematic) _velocity = glm::vec3(0.0f);
}

void RigidBody::Reflect(Reflector& r) {
    r.Field("_useGravity", _useGravity);
    r.Field("_isKinematic", _isKinematic);
}

void RigidBody::OnEnable() {
    GetScene().System<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    // The lookup may find no world, in which case there is nothing to leave.
    if (auto* world = GetScene().FindSystem<PhysicsWorld>()) world->Remove(*this);
    _velocity = glm::vec3(0.0f);
    _resting = false;
}

}  // namespace Engine
