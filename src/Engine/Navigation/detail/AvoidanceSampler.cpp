#include "Engine/Navigation/detail/AvoidanceSampler.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <DetourCommon.h>
#ifdef __SSE__
#include <xmmintrin.h>
#endif

// Every expression below is Detour's, term for term and in its order: floats added, multiplied or
// compared in another order could round otherwise and pick another sample. Where a value is
// hoisted out of the loops it is the same expression of the same inputs, so the same bits; four
// lanes of an operation round each as the single operation would (the target contracts nothing
// into fused multiply-adds: it has none).

namespace Engine::Navigation {
namespace {

constexpr int Width = 4;
// The most samples of a pattern, in whole groups of lanes.
constexpr int MaxPattern = (DT_MAX_PATTERN_DIVS * DT_MAX_PATTERN_RINGS + 1 + Width - 1) / Width * Width;
constexpr float Pi = 3.14159265f;

using Lanes = float __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));

Lanes Wide(float v) {
    return Lanes{v, v, v, v};
}

/// `yes` where `mask` is set, else `no`.
Lanes Select(LaneMask mask, Lanes yes, Lanes no) {
    return (Lanes)(((LaneMask)yes & mask) | ((LaneMask)no & ~mask));
}

Lanes Sqrt(Lanes v) {
#ifdef __SSE__
    return _mm_sqrt_ps(v);
#else
    for (int i = 0; i < Width; ++i) v[i] = std::sqrt(v[i]);
    return v;
#endif
}

/// `a < b ? a : b` in each lane, as Detour's dtMin, NaN and signed zeros alike: the second when
/// they do not compare.
Lanes Lesser(Lanes a, Lanes b) {
#ifdef __SSE__
    return _mm_min_ps(a, b);
#else
    return Select(a < b, a, b);
#endif
}

/// `a > b ? a : b` in each lane.
Lanes Greater(Lanes a, Lanes b) {
#ifdef __SSE__
    return _mm_max_ps(a, b);
#else
    return Select(a > b, a, b);
#endif
}

bool AllOf(LaneMask mask) {
#ifdef __SSE__
    return _mm_movemask_ps((Lanes)mask) == (1 << Width) - 1;
#else
    return mask[0] & mask[1] & mask[2] & mask[3];
#endif
}

/// The lanes set in `mask`, one bit each, the first lowest.
unsigned LanesOf(LaneMask mask) {
#ifdef __SSE__
    return static_cast<unsigned>(_mm_movemask_ps((Lanes)mask));
#else
    unsigned bits = 0;
    for (int i = 0; i < Width; ++i) bits |= mask[i] ? 1u << i : 0u;
    return bits;
#endif
}

Lanes Abs(Lanes v) {
    return (Lanes)((LaneMask)v & static_cast<std::int32_t>(0x7fffffff));
}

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

/// `ca`, `sa`: the cosine and sine of a step of the divisions; `ch`, `sh`: of half a step.
void LayOut(Pattern& p, glm::vec3 desired, int divisions, int rings, float ca, float sa, float ch, float sh) {
    // The direction, and the same turned by half a step for every other ring.
    float dx = desired.x, dz = desired.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length != 0) {
        const float inverse = 1.0f / length;
        dx *= inverse;
        dz *= inverse;
    }
    const float turned[2][2] = {{dx, dz}, {dx * ch - dz * sh, dx * sh + dz * ch}};

    p.count = 0;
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
    // The lanes after the last sample are scored too, and never chosen.
    for (int i = p.count; i % Width != 0; ++i) p.x[i] = p.z[i] = 0;
}

}  // namespace

AvoidanceSampler::AvoidanceSampler(int maxCircles, int maxSegments)
    : _maxCircles(std::max(0, maxCircles)), _maxSegments(std::max(0, maxSegments)) {
    _circles.reserve(static_cast<std::size_t>(_maxCircles));
    _segments.reserve(static_cast<std::size_t>(_maxSegments));
}

void AvoidanceSampler::Prepare(glm::vec3 position, float radius, glm::vec3 desired) {
    _near.clear();
    for (const Circle& c : _circles) {
        // The direction is normalised in three dimensions, as Detour does it.
        const float dx = c.position.x - position.x, dy = c.position.y - position.y,
                    dz = c.position.z - position.z;
        const float inverse = 1.0f / std::sqrt(dx * dx + dy * dy + dz * dz);
        const float towardX = dx * inverse, towardZ = dz * inverse;
        // Pass on the side the two desired velocities turn away from each other.
        const float wantX = c.desired.x - desired.x, wantZ = c.desired.z - desired.z;
        const bool left = wantX * towardZ - towardX * wantZ < 0.01f;
        const float reach = radius + c.radius;
        _near.push_back({Wide(c.velocity.x), Wide(c.velocity.z), Wide(towardX), Wide(towardZ),
                         Wide(left ? -towardZ : towardZ), Wide(left ? towardX : -towardX), Wide(dx), Wide(dz),
                         Wide((dx * dx + dz * dz) - reach * reach)});
    }
    _walls.clear();
    for (const auto& [p, q] : _segments) {
        constexpr float Touch = 0.01f;
        float t = 0;
        const bool touching = dtDistancePtSegSqr2D(&position.x, &p.x, &q.x, t) < Touch * Touch;
        const float alongX = q.x - p.x, alongZ = q.z - p.z;
        const float fromX = position.x - p.x, fromZ = position.z - p.z;
        _walls.push_back({touching, Wide(-alongZ), Wide(alongX), Wide(alongX), Wide(alongZ), Wide(fromX),
                          Wide(fromZ), Wide(alongZ * fromX - alongX * fromZ)});
    }
}

bool AvoidanceSampler::Score(Lanes x, Lanes z, float best, Scores& out) const {
    const Lanes toDesiredX = Wide(_desired.x) - x, toDesiredZ = Wide(_desired.z) - z;
    const Lanes toCurrentX = Wide(_velocity.x) - x, toCurrentZ = Wide(_velocity.z) - z;
    out.vpen = Wide(_params.weightDesVel) *
               (Sqrt(toDesiredX * toDesiredX + toDesiredZ * toDesiredZ) * Wide(_invMost));
    out.vcpen = Wide(_params.weightCurVel) *
                (Sqrt(toCurrentX * toCurrentX + toCurrentZ * toCurrentZ) * Wide(_invMost));
    // The side and impact penalties are at least nothing and the one for no impact: a sample whose
    // velocity penalties with that come to the best so far cannot beat it (nor one to come).
    if (_bounded) {
        const Lanes least = out.vpen + out.vcpen + Wide(_leastImpactPenalty);
        if (AllOf(least >= Wide(best))) return false;
    }

    // The soonest impact: a hit counts when it is ahead and sooner than those before it.
    Lanes soonest = Wide(_params.horizTime);
    Lanes side = Wide(0.0f);
    const Lanes zero = Wide(0.0f), one = Wide(1.0f);
    // The velocity relative to each agent, taking it to avoid half: 2 v - v_own - v_other.
    const Lanes twiceX = (x + x) - Wide(_velocity.x), twiceZ = (z + z) - Wide(_velocity.z);
    for (const Near& n : _near) {
        const Lanes vx = twiceX - n.velocityX, vz = twiceZ - n.velocityZ;
        // Which side to pass it on, summed in the agents' order.
        const Lanes toward = (n.towardX * vx + n.towardZ * vz) * Wide(0.5f) + Wide(0.5f);
        const Lanes across = (n.sideX * vx + n.sideZ * vz) * Wide(2.0f);
        // Detour's clamp to [0, 1]: `lower < 0 ? 0 : (lower > 1 ? 1 : lower)`.
        side += Greater(zero, Lesser(one, Lesser(toward, across)));
        // When the two circles meet and part, along the relative velocity; not at all when the
        // relative velocity is next to nothing or the paths do not cross.
        const Lanes a = vx * vx + vz * vz;
        const Lanes b = vx * n.offsetX + vz * n.offsetZ;
        const Lanes d = b * b - a * n.clearance;
        const Lanes inverse = one / a;
        const Lanes rd = Sqrt(d);
        Lanes hit = (b - rd) * inverse;
        // Overlapping: avoid the more, the deeper.
        hit = Select((hit < zero) & ((b + rd) * inverse > zero), -hit * Wide(0.5f), hit);
        // Paths that do not cross (d < 0) leave the square root, and so the hit, NaN, which is not
        // ahead: no test of its own. A hit not ahead counts as none, which the least leaves out.
        soonest = Lesser(Select(~(a < Wide(0.0001f)) & (hit >= zero), hit, Wide(FLT_MAX)), soonest);
    }
    for (const Wall& w : _walls) {
        if (w.touching) {
            // Right at the wall: only a velocity away from it is free; any other hits at once.
            soonest = Select(~(w.normalX * x + w.normalZ * z < zero) & (zero < soonest), zero, soonest);
            continue;
        }
        const Lanes d = z * w.alongX - x * w.alongZ;
        const Lanes inverse = one / d;
        const Lanes t = w.cross * inverse;
        const Lanes s = (z * w.fromX - x * w.fromZ) * inverse;
        // Walls are avoided less than agents.
        const Lanes hit = t * Wide(2.0f);
        const LaneMask crosses =
            ~(Abs(d) < Wide(1e-6f)) & ~((t < zero) | (t > one)) & ~((s < zero) | (s > one));
        soonest = Select(crosses & (hit < soonest), hit, soonest);
    }
    if (!_near.empty()) side /= Wide(static_cast<float>(_near.size()));
    const Lanes spen = Wide(_params.weightSide) * side;
    const Lanes tpen = Wide(_params.weightToi) * (one / (Wide(0.1f) + soonest * Wide(_invHorizon)));
    out.soonest = soonest;
    out.penalty = out.vpen + out.vcpen + spen + tpen;
    return true;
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
    Pattern pattern;
    if (_turns.divisions != divisions) {
        const float step = (1.0f / static_cast<float>(divisions)) * Pi * 2;
        _turns = {divisions, std::cos(step), std::sin(step), std::cos(step * 0.5f), std::sin(step * 0.5f)};
    }
    LayOut(pattern, desired, divisions, rings, _turns.cosine, _turns.sine, _turns.halfCosine,
           _turns.halfSine);

    // Each round samples the pattern around the best of the last, at half its size. Four samples
    // are scored in full at a time, then taken in order as Detour takes them: it gives a sample up
    // at once when its threshold is out of reach, and as soon as an impact comes sooner than the
    // threshold, which is when the soonest of all does; else it keeps the sample that beats the
    // best so far.
    float size = most * (1.0f - params.velBias);
    float resultX = desired.x * params.velBias, resultZ = desired.z * params.velBias;
    const float limit = (most + 0.001f) * (most + 0.001f);
    const int groups = (pattern.count + Width - 1) / Width;
    _bounded = params.weightSide >= 0 && params.weightToi >= 0 && params.horizTime > 0;
    _leastImpactPenalty = params.weightToi * (1.0f / (0.1f + params.horizTime * _invHorizon));
    for (int round = 0; round < params.adaptiveDepth; ++round) {
        float best = FLT_MAX;
        float bestX = 0, bestZ = 0;
        for (int g = 0; g < groups; ++g) {
            Lanes px, pz;
            std::memcpy(&px, pattern.x + g * Width, sizeof px);
            std::memcpy(&pz, pattern.z + g * Width, sizeof pz);
            const Lanes xs = Wide(resultX) + px * Wide(size), zs = Wide(resultZ) + pz * Wide(size);
            Scores score;
            if (!Score(xs, zs, best, score)) continue;
            // A sample that does not beat the best is passed over whether Detour gave it up or not;
            // only one that does needs its ways out checked. The best only falls within the four.
            const unsigned inPattern = (1u << std::min(Width, pattern.count - g * Width)) - 1;
            unsigned hopeful =
                inPattern & LanesOf(~(xs * xs + zs * zs > Wide(limit)) & (score.penalty < Wide(best)));
            for (; hopeful != 0; hopeful &= hopeful - 1) {
                const int lane = std::countr_zero(hopeful);
                if (!(score.penalty[lane] < best)) continue;
                const float room = best - score.vpen[lane] - score.vcpen[lane];
                const float threshold = (params.weightToi / room - 0.1f) * params.horizTime;
                if (threshold - params.horizTime > -FLT_EPSILON || score.soonest[lane] < threshold) continue;
                best = score.penalty[lane];
                bestX = xs[lane];
                bestZ = zs[lane];
            }
        }
        resultX = bestX;
        resultZ = bestZ;
        size *= 0.5f;
    }
    return {resultX, 0, resultZ};
}

}  // namespace Engine::Navigation
