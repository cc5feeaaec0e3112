#pragma once
// The walking agents on one navigation mesh: each follows a path corridor to its destination,
// steers around the agents it must give way to, and is kept on the mesh. Stepped with the physics.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavPath.h"

namespace Engine {

namespace Navigation {
struct CrowdData;
}

/// An agent of a crowd. Once the agent is removed the id reads as gone (`NavCrowd::Contains` is
/// false), also after its slot is reused.
struct NavAgentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no agent

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(NavAgentId, NavAgentId) = default;
};

/// The settings of one agent. Turning the body to face where it walks is not the crowd's business.
struct NavAgentParams {
    float speed = 3.5f;
    float acceleration = 8.0f;
    /// The agent counts as arrived (and stops) this far from its destination, along the path.
    float stoppingDistance = 0.0f;
    float radius = 0.3f;
    float height = 2.0f;
    /// A lower number has precedence: an agent gives way to agents of a lower or equal number
    /// (equals share the avoiding) and never to agents of a higher number.
    int avoidancePriority = 50;
    /// Bit n set: area n may be walked. A change is used by the next path planned.
    int areaMask = NavAllAreas;
    /// On: slows down in time to stop at the destination. Off: walks at full speed until within the
    /// stopping distance, then brakes at `acceleration` and stays put; for a destination set ahead
    /// of the agent every frame (a joystick), which would otherwise hold it below its speed.
    bool autoBraking = true;
};

/// Limits of a crowd's work per step.
struct NavCrowdSettings {
    /// The nearest agents each agent steers around and is pushed apart from; agents packed more
    /// densely than this may overlap.
    int maxNeighbours = 8;
    /// Paths re-planned in the background per step (after the mesh changed), those the change cut
    /// first; new destinations are always planned at once.
    int maxReplansPerStep = 16;
    /// A step is cut into sub-steps no longer than this; time beyond `maxStep` is dropped, since
    /// one long step would throw agents through each other.
    float maxSubstep = 0.05f;
    float maxStep = 0.25f;
};

/// Where an agent stands and how fast it goes, read in one look.
struct NavAgentState {
    bool onMesh = false;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
};

/// The agents of one `NavMesh` (which must outlive the crowd). Every method taking an id throws
/// `InvalidOperationError` for an id whose agent was removed.
class NavCrowd {
public:
    explicit NavCrowd(NavMesh& mesh, const NavCrowdSettings& settings = {});
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    /// Adds an agent at the nearest point of the mesh its mask may walk; an agent too far from the
    /// mesh is kept off it (`IsOnMesh` false, it does not move) until warped onto it.
    /// Throws `ArgumentOutOfRangeError` for negative or non-finite settings.
    NavAgentId AddAgent(glm::vec3 position, const NavAgentParams& params = {});
    void RemoveAgent(NavAgentId id);
    bool Contains(NavAgentId id) const;
    std::size_t Count() const;

    const NavAgentParams& Params(NavAgentId id) const;
    void SetParams(NavAgentId id, const NavAgentParams& params);

    /// Plans a path at once; false (and nothing changes) if the agent is off the mesh or no mesh is
    /// near `destination`. A destination its mask cannot reach gives a partial path to the nearest
    /// point it can.
    bool SetDestination(NavAgentId id, glm::vec3 destination);
    /// Drops the destination; the agent brakes to a stop.
    void ResetPath(NavAgentId id);
    /// The destination mapped onto the mesh; the agent's position when it has none.
    glm::vec3 Destination(NavAgentId id) const;
    /// The distance left along the path; 0 without a destination. Exact while the end is within
    /// eight corners, beyond that a lower bound (the rest as the crow flies). After an obstacle
    /// change, until the step re-plans the path, the part of it the change cut off counts as the
    /// crow flies: never less than the straight line to the path's end.
    float RemainingDistance(NavAgentId id) const;
    NavPathStatus PathStatus(NavAgentId id) const;
    /// A fresh copy of the path's corners, from the agent's position to the end.
    NavPath Path(NavAgentId id) const;
    glm::vec3 Position(NavAgentId id) const;
    glm::vec3 Velocity(NavAgentId id) const;
    bool IsOnMesh(NavAgentId id) const;
    /// What `IsOnMesh`, `Position` and `Velocity` tell, at the price of one of them: every body
    /// following its agent reads it each step.
    NavAgentState State(NavAgentId id) const;

    /// Moves the agent by `offset`, sliding along the edges of the mesh; the path follows.
    void Move(NavAgentId id, glm::vec3 offset);
    /// Puts the agent at the nearest point of the mesh to `position`, at rest, and re-plans its path;
    /// false (and nothing changes) if no mesh is near.
    bool Warp(NavAgentId id, glm::vec3 position);

    void Step(float dt);

private:
    std::unique_ptr<Navigation::CrowdData> _data;
};

}  // namespace Engine
