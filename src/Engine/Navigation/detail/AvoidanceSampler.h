#pragma once
// Picks the velocity an agent walks at to keep clear of the agents and walls around it.
#include <vector>

#include <DetourObstacleAvoidance.h>
#include <glm/vec3.hpp>

namespace Engine::Navigation {

/// Detour's adaptive velocity sampling (`dtObstacleAvoidanceQuery::sampleVelocityAdaptive`),
/// computing the very same floats in the same order, so that it picks the very same velocity to
/// the bit. It is cheaper because what every sample of a call shares (where each agent and wall
/// stands from the agent, the pattern's angles) is worked out once per call, not once per sample
/// and obstacle, and because the samples are tried inline.
class AvoidanceSampler {
public:
    /// Keeps at most `maxCircles` agents and `maxSegments` walls per call; more are left out, as
    /// Detour leaves them out.
    AvoidanceSampler(int maxCircles, int maxSegments);

    void Reset();
    /// An agent to keep clear of: where it is, its radius, the velocity the sampler takes it to
    /// keep and the one it wants.
    void AddCircle(glm::vec3 position, float radius, glm::vec3 velocity, glm::vec3 desired);
    void AddSegment(glm::vec3 p, glm::vec3 q);

    /// The velocity, at most `most` fast, that keeps the agent at `position` clear of what was
    /// added and nearest to `desired` and `velocity`, by the weights of `params`. An even number
    /// of divisions lays out its last point where it belongs: Detour's release writes it one slot
    /// too far and samples a point it never set.
    glm::vec3 Sample(glm::vec3 position, float radius, float most, glm::vec3 velocity, glm::vec3 desired,
                     const dtObstacleAvoidanceParams& params);

private:
    struct Circle {
        glm::vec3 position, velocity, desired;
        float radius;
    };
    /// What every sample reads of one agent to keep clear of, worked out before sampling.
    struct Near {
        float velocityX, velocityZ;
        float towardX, towardZ;  // unit direction to it
        float sideX, sideZ;      // the side to pass it on
        float offsetX, offsetZ;  // from the agent to it
        float clearance;         // squared distance less the squared sum of the radii
    };
    struct Wall {
        bool touching;
        float normalX, normalZ;  // for a wall touched: its normal
        float alongX, alongZ;    // its direction
        float fromX, fromZ;      // from its start to the agent
        float cross;             // the cross product of those two
    };
    void Prepare(glm::vec3 position, float radius, glm::vec3 desired);
    /// Whether the candidate velocity's penalty is below `best`, and if so the penalty.
    bool Beats(float x, float z, float best, float& penalty) const;

    int _maxCircles, _maxSegments;
    std::vector<Circle> _circles;
    std::vector<std::pair<glm::vec3, glm::vec3>> _segments;
    std::vector<Near> _near;
    std::vector<Wall> _walls;
    // The call under way.
    dtObstacleAvoidanceParams _params{};
    float _invHorizon = 0, _invMost = 0;
    glm::vec3 _velocity{0.0f}, _desired{0.0f};
};

}  // namespace Engine::Navigation
