#include "Engine/Navigation/detail/AvoidanceSampler.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <DetourCommon.h>

// Every expression below is Detour's, term for term and in its order: floats added, multiplied or
// compared in another order could round otherwise and pick another sample. Where a value is
// hoisted out of the loops it is the same expression of the same inputs, so the same bits.

namespace Engine::Navigation {
namespace {

constexpr int MaxPattern = DT_MAX_PATTERN_DIVS * DT_MAX_PATTERN_RINGS + 1;
constexpr float Pi = 3.14159265f;

/// The sample offsets, laid out along the desired direction.
struct Pattern {
    float x[MaxPattern], z[MaxPattern];
    int count = 0;

    void Add(float px, float pz) {
        x[count] = px;
        z[count] = pz;
        ++count;
    }
};

Pattern LayOut(glm::vec3 desired, int divisions, int rings) {
    const float step = (1.0f / static_cast<float>(divisions)) * Pi * 2;
    const float ca = std::cos(step), sa = std::sin(step);
    // The direction, and the same turned by half a step for every other ring.
    float dx = desired.x, dz = desired.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length != 0) {
        const float inverse = 1.0f / length;
        dx *= inverse;
        dz *= inverse;
    }
    const float ch = std::cos(step * 0.5f), sh = std::sin(step * 0.5f);
    const float turned[2][2] = {{dx, dz}, {dx * ch - dz * sh, dx * sh + dz * ch}};

    Pattern p;
    p.Add(0, 0);
    for (int j = 0; j < rings; ++j) {
        const float r = static_cast<float>(rings - j) / static_cast<float>(rings);
        const float* first = turned[j % 2];
        int right = p.count, left = p.count;
        p.Add(first[0] * r, first[1] * r);
        for (int i = 1; i < divisions - 1; i += 2) {
            // One further round each way.
            const int at = p.count;
            p.Add(p.x[right] * ca + p.z[right] * sa, -p.x[right] * sa + p.z[right] * ca);
            p.Add(p.x[left] * ca - p.z[left] * sa, p.x[left] * sa + p.z[left] * ca);
            right = at;
            left = at + 1;
        }
        if (divisions % 2 == 0) p.Add(p.x[left] * ca - p.z[left] * sa, p.x[left] * sa + p.z[left] * ca);
    }
    return p;
}

}  // namespace

AvoidanceSampler::AvoidanceSampler(int maxCircles, int maxSegments)
    : _maxCircles(std::max(0, maxCircles)), _maxSegments(std::max(0, maxSegments)) {
    _circles.reserve(static_cast<std::size_t>(_maxCircles));
    _segments.reserve(static_cast<std::size_t>(_maxSegments));
}

void AvoidanceSampler::Reset() {
    _circles.clear();
    _segments.clear();
}

void AvoidanceSampler::AddCircle(glm::vec3 position, float radius, glm::vec3 velocity, glm::vec3 desired) {
    if (static_cast<int>(_circles.size()) < _maxCircles)
        _circles.push_back({position, velocity, desired, radius});
}

void AvoidanceSampler::AddSegment(glm::vec3 p, glm::vec3 q) {
    if (static_cast<int>(_segments.size()) < _maxSegments) _segments.emplace_back(p, q);
}

void AvoidanceSampler::Prepare(glm::vec3 position, float radius, glm::vec3 desired) {
    _near.clear();
    for (const Circle& c : _circles) {
        Near& n = _near.emplace_back();
        n.velocityX = c.velocity.x;
        n.velocityZ = c.velocity.z;
        // The direction is normalised in three dimensions, as Detour does it.
        const float dx = c.position.x - position.x, dy = c.position.y - position.y,
                    dz = c.position.z - position.z;
        const float inverse = 1.0f / std::sqrt(dx * dx + dy * dy + dz * dz);
        n.towardX = dx * inverse;
        n.towardZ = dz * inverse;
        // Pass on the side the two desired velocities turn away from each other.
        const float wantX = c.desired.x - desired.x, wantZ = c.desired.z - desired.z;
        const float turn = wantX * n.towardZ - n.towardX * wantZ;
        n.sideX = turn < 0.01f ? -n.towardZ : n.towardZ;
        n.sideZ = turn < 0.01f ? n.towardX : -n.towardX;
        n.offsetX = dx;
        n.offsetZ = dz;
        const float reach = radius + c.radius;
        n.clearance = (dx * dx + dz * dz) - reach * reach;
    }
    _walls.clear();
    for (const auto& [p, q] : _segments) {
        Wall& w = _walls.emplace_back();
        constexpr float Touch = 0.01f;
        float t = 0;
        w.touching = dtDistancePtSegSqr2D(&position.x, &p.x, &q.x, t) < Touch * Touch;
        w.alongX = q.x - p.x;
        w.alongZ = q.z - p.z;
        w.normalX = -w.alongZ;
        w.normalZ = w.alongX;
        w.fromX = position.x - p.x;
        w.fromZ = position.z - p.z;
        w.cross = w.alongZ * w.fromX - w.alongX * w.fromZ;
    }
}

// Inline: it runs for every sample, and the call alone costs as much as an agent's side term.
[[gnu::always_inline]] inline bool AvoidanceSampler::Beats(float x, float z, float best,
                                                           float& penalty) const {
    const float toDesiredX = _desired.x - x, toDesiredZ = _desired.z - z;
    const float toCurrentX = _velocity.x - x, toCurrentZ = _velocity.z - z;
    const float vpen =
        _params.weightDesVel * (std::sqrt(toDesiredX * toDesiredX + toDesiredZ * toDesiredZ) * _invMost);
    const float vcpen =
        _params.weightCurVel * (std::sqrt(toCurrentX * toCurrentX + toCurrentZ * toCurrentZ) * _invMost);
    // A time of impact sooner than this makes the penalty at least `best` (Detour's own way out).
    const float room = best - vpen - vcpen;
    const float threshold = (_params.weightToi / room - 0.1f) * _params.horizTime;
    if (threshold - _params.horizTime > -FLT_EPSILON) return false;

    // The soonest impact first: it is the least of them in any order, and Detour gives a sample up
    // as soon as one comes sooner than the threshold, which is the same as the soonest of all
    // coming sooner. A sample given up needs no side terms.
    float soonest = _params.horizTime;
    // The velocity relative to each agent, taking it to avoid half: 2 v - v_own - v_other.
    const float twiceX = (x + x) - _velocity.x, twiceZ = (z + z) - _velocity.z;
    for (const Near& n : _near) {
        const float vx = twiceX - n.velocityX, vz = twiceZ - n.velocityZ;
        // When the two circles meet and part, along the relative velocity.
        float a = vx * vx + vz * vz;
        if (a < 0.0001f) continue;
        const float b = vx * n.offsetX + vz * n.offsetZ;
        const float d = b * b - a * n.clearance;
        if (d < 0.0f) continue;
        a = 1.0f / a;
        const float rd = std::sqrt(d);
        float hit = (b - rd) * a;
        // Overlapping: avoid the more, the deeper.
        if (hit < 0.0f && (b + rd) * a > 0.0f) hit = -hit * 0.5f;
        if (hit >= 0.0f && hit < soonest) {
            soonest = hit;
            if (soonest < threshold) return false;
        }
    }
    for (const Wall& w : _walls) {
        float hit = 0;
        if (w.touching) {
            // Right at the wall: only a velocity away from it is free.
            if (w.normalX * x + w.normalZ * z < 0.0f) continue;
        } else {
            float d = z * w.alongX - x * w.alongZ;
            if (std::fabs(d) < 1e-6f) continue;
            d = 1.0f / d;
            const float t = w.cross * d;
            if (t < 0 || t > 1) continue;
            const float s = (z * w.fromX - x * w.fromZ) * d;
            if (s < 0 || s > 1) continue;
            hit = t;
        }
        // Walls are avoided less than agents.
        hit *= 2.0f;
        if (hit < soonest) {
            soonest = hit;
            if (soonest < threshold) return false;
        }
    }
    // Which side to pass each agent on, summed in their order.
    float side = 0;
    for (const Near& n : _near) {
        const float vx = twiceX - n.velocityX, vz = twiceZ - n.velocityZ;
        const float toward = (n.towardX * vx + n.towardZ * vz) * 0.5f + 0.5f;
        const float across = (n.sideX * vx + n.sideZ * vz) * 2;
        const float lower = toward < across ? toward : across;
        side += lower < 0.0f ? 0.0f : (lower > 1.0f ? 1.0f : lower);
    }
    if (!_near.empty()) side /= static_cast<float>(_near.size());
    const float spen = _params.weightSide * side;
    const float tpen = _params.weightToi * (1.0f / (0.1f + soonest * _invHorizon));
    penalty = vpen + vcpen + spen + tpen;
    return penalty < best;
}

glm::vec3 AvoidanceSampler::Sample(glm::vec3 position, float radius, float most, glm::vec3 velocity,
                                   glm::vec3 desired, const dtObstacleAvoidanceParams& params) {
    Prepare(position, radius, desired);
    _params = params;
    _invHorizon = 1.0f / params.horizTime;
    _invMost = most > 0 ? 1.0f / most : FLT_MAX;
    _velocity = velocity;
    _desired = desired;

    const int divisions = std::clamp(static_cast<int>(params.adaptiveDivs), 1, DT_MAX_PATTERN_DIVS);
    const int rings = std::clamp(static_cast<int>(params.adaptiveRings), 1, DT_MAX_PATTERN_RINGS);
    const Pattern pattern = LayOut(desired, divisions, rings);

    // Each round samples the pattern around the best of the last, at half its size.
    float size = most * (1.0f - params.velBias);
    float resultX = desired.x * params.velBias, resultZ = desired.z * params.velBias;
    const float limit = (most + 0.001f) * (most + 0.001f);
    for (int round = 0; round < params.adaptiveDepth; ++round) {
        float best = FLT_MAX;
        float bestX = 0, bestZ = 0;
        for (int i = 0; i < pattern.count; ++i) {
            const float x = resultX + pattern.x[i] * size, z = resultZ + pattern.z[i] * size;
            if (x * x + z * z > limit) continue;
            float penalty = 0;
            if (Beats(x, z, best, penalty)) {
                best = penalty;
                bestX = x;
                bestZ = z;
            }
        }
        resultX = bestX;
        resultZ = bestZ;
        size *= 0.5f;
    }
    return {resultX, 0, resultZ};
}

}  // namespace Engine::Navigation
