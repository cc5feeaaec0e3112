#pragma once
// Picks the velocity an agent walks at to keep clear of the agents and walls around it.
#include <vector>

#include <DetourObstacleAvoidance.h>
#include <glm/vec3.hpp>

namespace Engine::Navigation {

/// Detour's adaptive velocity sampling (`dtObstacleAvoidanceQuery::sampleVelocityAdaptive`),
/// computing the very same floats in the same order, so that it picks the very same velocity to
/// the bit. It is cheaper because what every sample of a call shares (where each agent and wall
/// stands from the agent) is worked out once per call, not once per sample and obstacle, and
/// because it scores four samples at once, as four lanes of the same operations.
class AvoidanceSampler {
public:
    /// Keeps at most `maxCircles` agents and `maxSegments` walls per call; more are left out, as
    /// Detour leaves them out.
    AvoidanceSampler(int maxCircles, int maxSegments);

    // Inline: an agent adds a few of each to every call.
    void Reset() {
        _circles.clear();
        _segments.clear();
    }
    /// An agent to keep clear of: where it is, its radius, the velocity the sampler takes it to
    /// keep and the one it wants.
    void AddCircle(glm::vec3 position, float radius, glm::vec3 velocity, glm::vec3 desired) {
        if (static_cast<int>(_circles.size()) < _maxCircles)
            _circles.push_back({position, velocity, desired, radius});
    }
    void AddSegment(glm::vec3 p, glm::vec3 q) {
        if (static_cast<int>(_segments.size()) < _maxSegments) _segments.emplace_back(p, q);
    }

    /// The velocity, at most `most` fast, that keeps the agent at `position` clear of what was
    /// added and nearest to `desired` and `velocity`, by the weights of `params`. An even number
    /// of divisions lays out its last point where it belongs: Detour's release writes it one slot
    /// too far and samples a point it never set.
    glm::vec3 Sample(glm::vec3 position, float radius, float most, glm::vec3 velocity, glm::vec3 desired,
                     const dtObstacleAvoidanceParams& params);

private:
    /// Four candidate velocities side by side, worked out with the same operations as one: every
    /// operation on them rounds each lane as it would round alone.
    using Lanes = float __attribute__((vector_size(16)));
    struct Circle {
        glm::vec3 position, velocity, desired;
        float radius;
    };
    /// What every sample reads of one agent to keep clear of, worked out before sampling, in all
    /// four lanes.
    struct Near {
        Lanes velocityX, velocityZ;
        Lanes towardX, towardZ;  // unit direction to it
        Lanes sideX, sideZ;      // the side to pass it on
        Lanes offsetX, offsetZ;  // from the agent to it
        Lanes clearance;         // squared distance less the squared sum of the radii
    };
    struct Wall {
        bool touching;
        Lanes normalX, normalZ;  // for a wall touched: its normal
        Lanes alongX, alongZ;    // its direction
        Lanes fromX, fromZ;      // from its start to the agent
        Lanes cross;             // the cross product of those two
    };
    /// Four samples' penalties, and the parts of them the choice among samples looks at.
    struct Scores {
        Lanes vpen, vcpen, soonest, penalty;
    };

    /// The turns between the pattern's samples, a whole step and half a step, for a number of
    /// divisions: worked out once, the same every call.
    struct Turns {
        int divisions = 0;
        float cosine = 0, sine = 0, halfCosine = 0, halfSine = 0;
    };

    void Prepare(glm::vec3 position, float radius, glm::vec3 desired);
    /// Scores four samples; false, with nothing scored, when none of them can beat `best`.
    bool Score(Lanes x, Lanes z, float best, Scores& out) const;

    int _maxCircles, _maxSegments;
    std::vector<Circle> _circles;
    std::vector<std::pair<glm::vec3, glm::vec3>> _segments;
    std::vector<Near> _near;
    std::vector<Wall> _walls;
    // The call under way.
    dtObstacleAvoidanceParams _params{};
    float _invHorizon = 0, _invMost = 0;
    Turns _turns;
    bool _bounded = false;  // the penalties of side and impact are at least nothing and the least one
    float _leastImpactPenalty = 0;
    glm::vec3 _velocity{0.0f}, _desired{0.0f};
};

}  // namespace Engine::Navigation
