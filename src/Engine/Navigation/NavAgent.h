#pragma once
// Walks its object over the scene's navigation mesh: it plans a path to a destination, steers round
// the agents it must give way to, and each physics step puts its node where it walked (see
// NavigationSystem). Its object counts as moving for the overlaps of trigger volumes.
//
// While the component is active and enabled it walks the scene's crowd; disabled, it leaves the
// crowd, forgets its destination and stands still; enabled again, it joins at its node's position.
//
// The agent owns its node's position while it walks: the next physics step puts back a node that
// code moved. To teleport an agent, call `Warp`; to walk it by a step, call `Move`.
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Navigation/NavCrowd.h"
#include "Engine/Navigation/NavPath.h"

namespace Engine {

class NavigationSystem;

class NavAgent : public Component {
public:
    static constexpr const char* TypeName = "NavAgent";

    // Settings. The float setters throw ArgumentOutOfRangeError for a negative or non-finite value (a
    // height of 0 included); a value out of range in a scene file is taken as the nearest one allowed.

    /// Top walking speed, units per second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    /// Units per second squared, speeding up and braking.
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    /// Degrees per second the node turns towards where it walks (with `UpdateRotation`).
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    /// The agent stops this far from its destination, along the path.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance);
    /// Keeps other agents this far off. The mesh itself keeps the build settings' agent radius from walls.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    /// Lower number has precedence: the agent gives way to lower or equal numbers, never to higher.
    int AvoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int priority);
    /// Bit n set: area n may be walked (NavAllAreas: all). A change is used by the next path planned.
    int AreaMask() const { return _areaMask; }
    void SetAreaMask(int mask);
    /// On: each physics step the node turns towards the agent's velocity at `AngularSpeed`.
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool on) { _updateRotation = on; }
    /// On: slows down in time to stop at the destination. Off: full speed until within the stopping
    /// distance, then brakes; for a destination set a little ahead every frame (a joystick).
    bool AutoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool on);

    // Walking. An agent that is not walking a mesh (disabled, no mesh built, or too far from it)
    // plans nothing, does not move, and reads as standing at its node without a path.

    /// True while the agent walks a mesh it stands on.
    bool IsOnNavMesh() const;
    /// Plans a path at once; false (and nothing changes) if the agent is not on a mesh or no mesh
    /// is near `destination`. A destination its area mask cannot reach sends it to the nearest
    /// point that can (a partial path).
    bool SetDestination(glm::vec3 destination);
    /// The destination mapped onto the mesh; the node's position when there is none.
    glm::vec3 Destination() const;
    /// Drops the destination; the agent brakes to a stop.
    void ResetPath();
    NavPathStatus PathStatus() const;
    /// Along the path; 0 without a destination.
    float RemainingDistance() const;
    /// The current velocity (zero while not walking).
    glm::vec3 Velocity() const;
    /// A new copy of the path, from the agent to the end of it, on every read (never null; no
    /// corners without a destination), so a holder can tell one read from the next.
    std::shared_ptr<const NavPath> Path() const;
    /// Moves the agent by `offset` at once, node included, sliding along the edges of the mesh.
    void Move(glm::vec3 offset);
    /// Puts the agent, node included, at the nearest point of the mesh to `position`, at rest, and
    /// re-plans its destination; false (and nothing changes) if it is not walking or no mesh is near.
    bool Warp(glm::vec3 position);

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    /// The crowd while the agent is in one, else null.
    NavCrowd* Crowd() const;
    NavAgentParams CrowdParams() const;
    void PushParams();
    void PutNodeWhereAgentIs();
    void PutNodeAt(glm::vec3 position);
    void FollowCrowd(float dt);

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.3f;
    float _height = 2.0f;
    int _avoidancePriority = 50;
    int _areaMask = NavAllAreas;
    bool _updateRotation = true;
    bool _autoBraking = true;

    // Kept by the navigation system while the agent is joined.
    NavigationSystem* _system = nullptr;
    std::size_t _slot = 0;
    NavAgentId _id;
    // Where the node was last put and its world stamp just after: with both the same again, the
    // node already stands where the agent is.
    glm::vec3 _putAt{0.0f};
    std::uint64_t _putStamp = ~std::uint64_t{0};
};

}  // namespace Engine
