/*
 * Ties a scene node to its agent in the navigation crowd. Setters store a value and, where the
 * crowd uses it, push the whole parameter set; queries and commands go through Crowd() and give a
 * standing agent's answers when that is null. Positions flow the other way: FollowCrowd, Move and
 * Warp copy the crowd's position to the node through PutNodeAt. OnEnable joins the crowd and
 * OnDisable leaves it, so the walking calls depend on the component being enabled.
 */
#include "Engine/Navigation/NavAgent.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Core/SameBits.h"
#include "Engine/Core/Scene.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Slower than this the velocity says too little about where the agent heads to turn it.
constexpr float MinTurnSpeed = 0.01f;
// A height has to be above 0; the least a scene file's value is taken as.
constexpr float MinHeight = 0.01f;

// `ok` is the caller's range test. Infinity passes a test such as `speed >= 0`, so finiteness is
// checked here as well. The setters call this before storing, so a throw leaves the old value in
// place.
void Check(float value, bool ok, const char* name) {
    if (!std::isfinite(value) || !ok)
        throw ArgumentOutOfRangeError(name, std::string("a navigation agent's ") + name + " is out of range");
}

// Anything not finite also becomes `low`, infinity included: with a low of 0, -3 and infinity give
// 0, while 2.5 stays 2.5.
float AtLeast(float value, float low) {
    return std::isfinite(value) && value > low ? value : low;
}

/// Turns `node` about the vertical axis towards `velocity`, by at most `maxRadians`.
void TurnTowards(SceneNode& node, glm::vec3 velocity, float maxRadians) {
    if (std::hypot(velocity.x, velocity.z) < MinTurnSpeed) return;
    const glm::vec3 forward = node.Forward();
    float delta = std::atan2(velocity.x, velocity.z) - std::atan2(forward.x, forward.z);
    // Brings the difference into half a turn either way, so the node takes the shorter side: from
    // 170 to -170 degrees the raw difference is -340, which becomes 20.
    delta = std::remainder(delta, glm::two_pi<float>());
    delta = std::fmax(-maxRadians, std::fmin(maxRadians, delta));
    // Multiplying from the left turns about the vertical axis rather than the node's own up axis,
    // so a tilted node keeps its tilt.
    if (delta != 0) node.SetRotation(glm::angleAxis(delta, glm::vec3(0, 1, 0)) * node.Rotation());
}

}  // namespace

void NavAgent::SetSpeed(float speed) {
    Check(speed, speed >= 0, "speed");
    _speed = speed;
    PushParams();
}

void NavAgent::SetAcceleration(float acceleration) {
    Check(acceleration, acceleration >= 0, "acceleration");
    _acceleration = acceleration;
    PushParams();
}

// Nothing is pushed: the crowd's parameters do not include the turning speed, which FollowCrowd
// reads from the field at each call.
void NavAgent::SetAngularSpeed(float degreesPerSecond) {
    Check(degreesPerSecond, degreesPerSecond >= 0, "angularSpeed");
    _angularSpeed = degreesPerSecond;
}

void NavAgent::SetStoppingDistance(float distance) {
    Check(distance, distance >= 0, "stoppingDistance");
    _stoppingDistance = distance;
    PushParams();
}

void NavAgent::SetRadius(float radius) {
    Check(radius, radius >= 0, "radius");
    _radius = radius;
    PushParams();
}

void NavAgent::SetHeight(float height) {
    Check(height, height > 0, "height");
    _height = height;
    PushParams();
}

void NavAgent::SetAvoidancePriority(int priority) {
    _avoidancePriority = priority;
    PushParams();
}

void NavAgent::SetAreaMask(int mask) {
    _areaMask = mask;
    PushParams();
}

void NavAgent::SetAutoBraking(bool on) {
    _autoBraking = on;
    PushParams();
}

NavCrowd* NavAgent::Crowd() const {
    // `_id` is tested first, so `_system` is followed only while the agent holds a crowd id.
    return _id ? _system->Crowd() : nullptr;
}

bool NavAgent::IsOnNavMesh() const {
    const NavCrowd* crowd = Crowd();
    return crowd && crowd->IsOnMesh(_id);
}

bool NavAgent::SetDestination(glm::vec3 destination) {
    NavCrowd* crowd = Crowd();
    return crowd && crowd->SetDestination(_id, destination);
}

glm::vec3 NavAgent::Destination() const {
    const NavCrowd* crowd = Crowd();
    return crowd ? crowd->Destination(_id) : Node().Position();
}

void NavAgent::ResetPath() {
    if (NavCrowd* crowd = Crowd()) crowd->ResetPath(_id);
}

NavPathStatus NavAgent::PathStatus() const {
    const NavCrowd* crowd = Crowd();
    return crowd ? crowd->PathStatus(_id) : NavPathStatus::Invalid;
}

float NavAgent::RemainingDistance() const {
    const NavCrowd* crowd = Crowd();
    return crowd ? crowd->RemainingDistance(_id) : 0.0f;
}

glm::vec3 NavAgent::Velocity() const {
    const NavCrowd* crowd = Crowd();
    return crowd ? crowd->Velocity(_id) : glm::vec3(0.0f);
}

std::shared_ptr<const NavPath> NavAgent::Path() const {
    const NavCrowd* crowd = Crowd();
    return std::make_shared<const NavPath>(crowd ? crowd->Path(_id) : NavPath{});
}

void NavAgent::Move(glm::vec3 offset) {
    NavCrowd* crowd = Crowd();
    if (!crowd || !crowd->IsOnMesh(_id)) return;
    crowd->Move(_id, offset);
    // The node is moved at once, so code that reads its position right after this call sees the
    // step.
    PutNodeWhereAgentIs();
}

bool NavAgent::Warp(glm::vec3 position) {
    NavCrowd* crowd = Crowd();
    if (!crowd || !crowd->Warp(_id, position)) return false;
    PutNodeWhereAgentIs();
    return true;
}

void NavAgent::Reflect(Reflector& r) {
    r.Field("_speed", _speed, Range::Size(1000));
    r.Field("_acceleration", _acceleration, Range::Size(1e5));
    r.Field("_angularSpeed", _angularSpeed, Range::Size(1e5));
    r.Field("_stoppingDistance", _stoppingDistance, Range::Size());
    r.Field("_radius", _radius, Range::Size(100));
    r.Field("_height", _height, Range::Size(1000));
    r.Field("_avoidancePriority", _avoidancePriority, Range{0, 99});
    r.Field("_areaMask", _areaMask, Range::Mask());
    r.Field("_updateRotation", _updateRotation);
    r.Field("_autoBraking", _autoBraking);
}

void NavAgent::OnEnable() {
    GetScene().System<PhysicsWorld>().AddMover(Object());
    GetScene().System<NavigationSystem>().Join(*this);
}

// Undoes OnEnable in reverse order. Both pointers are tested, since the agent may not be joined
// and the scene may have no physics world to find.
void NavAgent::OnDisable() {
    if (_system) _system->Leave(*this);
    if (auto* physics = GetScene().FindSystem<PhysicsWorld>()) physics->RemoveMover(Object());
}

// Reflect hands out the fields without passing through the setters, so their lower limits are
// applied again here; a stored height of 0 reaches the crowd as 0.01. The fields themselves are
// not corrected.
NavAgentParams NavAgent::CrowdParams() const {
    NavAgentParams p;
    p.speed = AtLeast(_speed, 0);
    p.acceleration = AtLeast(_acceleration, 0);
    p.stoppingDistance = AtLeast(_stoppingDistance, 0);
    p.radius = AtLeast(_radius, 0);
    p.height = AtLeast(_height, MinHeight);
    p.avoidancePriority = _avoidancePriority;
    p.areaMask = _areaMask;
    p.autoBraking = _autoBraking;
    return p;
}

void NavAgent::PushParams() {
    if (NavCrowd* crowd = Crowd()) crowd->SetParams(_id, CrowdParams());
}

// Needs an agent that is in the crowd: unlike the public queries, it does not test for null.
void NavAgent::PutNodeWhereAgentIs() {
    PutNodeAt(_system->Crowd()->Position(_id));
}

void NavAgent::PutNodeAt(glm::vec3 position) {
    // The crowd's own value is kept, not one read back from the node, so FollowCrowd can compare
    // bit for bit without rounding from parent transforms getting in the way.
    _putAt = position;
    Node().SetPosition(_putAt);
    // Read after SetPosition so that it covers this write; a later difference means the node's
    // placement has changed since.
    _putStamp = Node().WorldStamp();
}

void NavAgent::FollowCrowd(float dt) {
    const NavAgentState state = _system->Crowd()->State(_id);
    // An agent off the mesh leaves its node alone, both position and rotation.
    if (!state.onMesh) return;
    // Put again where it was put, under the same parents, the node would come out the same.
    if (Node().WorldStamp() != _putStamp || !SameBits(state.position, _putAt)) PutNodeAt(state.position);
    // The limit is per step: 120 degrees per second with a `dt` of 0.02 allows 2.4 degrees.
    if (_updateRotation) TurnTowards(Node(), state.velocity, glm::radians(AtLeast(_angularSpeed, 0)) * dt);
}

}  // namespace Engine
