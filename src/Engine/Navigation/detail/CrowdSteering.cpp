#include <algorithm>
#include <bit>
#include <cmath>

#include <DetourCommon.h>
#include <glm/geometric.hpp>

#include "Engine/Core/SameBits.h"
#include "Engine/Navigation/detail/CrowdData.h"

namespace Engine::Navigation {
namespace {

// Steering heads for the next corner and looks one further.
constexpr int SteerCorners = 2;
// Corners nearer than a centimetre are dropped by the corridor: that near is arrived.
constexpr float ArriveDistance = 0.01f;
// Braking aims this far inside the stopping distance. Aimed at the stopping distance itself, the
// last steps ask for moves smaller than a float position can make at map-sized coordinates, and an
// agent resting a hair outside it would stand there for good, never arrived.
constexpr float BrakeInside = 0.5f * ArriveDistance;
// How far an agent looks for agents and walls to steer around, in its own radii.
constexpr float QueryRangeInRadii = 12;
constexpr int OverlapIterations = 4;
constexpr float OverlapResolveFactor = 0.7f;

const dtObstacleAvoidanceParams& AvoidanceParams() {
    static const dtObstacleAvoidanceParams params{0.5f, 2.0f, 0.75f, 0.75f, 2.5f, 2.5f, 33, 5, 2, 2};
    return params;
}

glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0, v.z};
}

bool Live(const CrowdAgent& agent) {
    return agent.active && agent.onMesh;
}

// The neighbour grid's cells, keyed so that the keys sort by x, then z.
std::int32_t CellOf(float coordinate, float inverseCell) {
    constexpr std::int32_t Limit = 1 << 20;  // NaN and the far-off land on the limit
    const float at = coordinate * inverseCell;
    if (!(at >= -Limit)) return -Limit;
    if (at >= Limit) return Limit;
    // The floor, without the library call this target makes of it.
    const auto cell = static_cast<std::int32_t>(at);
    return static_cast<float>(cell) > at ? cell - 1 : cell;
}

std::uint64_t CellKey(std::int32_t x, std::int32_t z) {
    constexpr std::uint32_t Bias = 0x80000000u;
    return (std::uint64_t(std::uint32_t(x) ^ Bias) << 32) | (std::uint32_t(z) ^ Bias);
}

/// A found agent's squared distance and index in one number that sorts as the pair does: the bits
/// of a float that is not negative (nor NaN: the range test let none in) count up as it grows.
std::uint64_t NearKey(float distanceSquared, std::uint32_t index) {
    return std::uint64_t(std::bit_cast<std::uint32_t>(distanceSquared)) << 32 | index;
}

/// Whether `a` must give way to `b`: to every agent of a lower or equal number.
bool GivesWay(const CrowdAgent& a, const CrowdAgent& b) {
    return b.params.avoidancePriority <= a.params.avoidancePriority;
}

/// Whether walking at its desired velocity brings `a` into an agent it gives way to within the
/// avoidance horizon; only then is the costlier velocity sampling run.
bool Threatened(const CrowdAgent& a, const std::vector<std::unique_ptr<CrowdAgent>>& agents) {
    for (const std::uint32_t j : a.neighbours) {
        const CrowdAgent& b = *agents[j];
        if (!GivesWay(a, b)) continue;
        const glm::vec3 p = Flat(b.position - a.position);
        const glm::vec3 v = Flat(a.desired - b.velocity);
        const float reach = a.params.radius + b.params.radius;
        const float c = glm::dot(p, p) - reach * reach;
        const float pv = glm::dot(p, v);
        if (pv <= 0) continue;  // not closing in
        if (c < 0) return true;
        const float vv = glm::dot(v, v);
        const float disc = pv * pv - vv * c;
        if (disc >= 0 && (pv - std::sqrt(disc)) / vv <= AvoidanceParams().horizTime) return true;
    }
    return false;
}

}  // namespace

void CrowdData::Substep(float dt) {
    CheckRevision();
    RunReplans();
    FindNeighbours();
    for (auto& a : agents)
        if (Live(*a)) Steer(*a, dt);
    for (auto& a : agents)
        if (Live(*a)) Avoid(*a);
    for (auto& a : agents)
        if (Live(*a)) Accelerate(*a, dt);
    ResolveOverlaps();
    for (auto& a : agents)
        if (Live(*a)) KeepOnMesh(*a, dt);
}

void CrowdData::FindNeighbours() {
    // A grid of cells as wide as the widest agent's range, as a sorted list: each agent looks
    // into the cells its range covers, at most three by three.
    float maxRadius = 0;
    for (const auto& a : agents)
        if (Live(*a)) maxRadius = std::max(maxRadius, a->params.radius);
    const float inverseCell = 1.0f / std::max(1.0f, QueryRangeInRadii * maxRadius);
    NoteChanges();
    FileAgents(inverseCell);
    const auto limit = static_cast<std::size_t>(std::max(0, settings.maxNeighbours));
    for (std::uint32_t i = 0; i < agents.size(); ++i) {
        CrowdAgent& a = *agents[i];
        if (!Live(a)) {
            a.neighbours.clear();
            continue;
        }
        const float range = a.params.radius * QueryRangeInRadii;
        auto inRange = [&](glm::vec3 p) {
            const glm::vec3 d = Flat(p - a.position);
            return glm::dot(d, d) <= range * range;
        };
        if (a.neighboursFound && !seen[i].changed && !stirs.Near(a.position, range)) continue;
        a.neighboursFound = true;
        a.neighbours.clear();
        nearest.clear();
        const std::int32_t z0 = CellOf(a.position.z - range, inverseCell);
        const std::int32_t z1 = CellOf(a.position.z + range, inverseCell);
        const std::int32_t x0 = CellOf(a.position.x - range, inverseCell);
        const std::int32_t x1 = CellOf(a.position.x + range, inverseCell);
        for (std::int32_t x = x0; x <= x1; ++x) {
            const std::uint64_t last = CellKey(x, z1);
            auto it = std::lower_bound(cells.begin(), cells.end(), GridEntry{CellKey(x, z0), 0, {}, 0});
            for (; it != cells.end() && it->cell <= last; ++it) {
                const std::uint32_t j = it->index;
                if (j == i) continue;
                if (std::abs(it->position.y - a.position.y) > 0.5f * (a.params.height + it->height)) continue;
                if (inRange(it->position)) {
                    const glm::vec3 d = Flat(it->position - a.position);
                    nearest.push_back(NearKey(glm::dot(d, d), j));
                }
            }
        }
        // Distance and index tell every two apart: any sort gives the same nearest. A search finds
        // a handful, which a plain sort of the numbers orders by insertion, cheaper than a heap.
        std::sort(nearest.begin(), nearest.end());
        a.neighbours.resize(std::min(limit, nearest.size()));
        for (std::size_t k = 0; k < a.neighbours.size(); ++k)
            a.neighbours[k] = static_cast<std::uint32_t>(nearest[k]);
    }
}

void CrowdData::NoteChanges() {
    seen.resize(agents.size());
    stirs.Clear();
    joined.clear();
    for (std::uint32_t i = 0; i < agents.size(); ++i) {
        const CrowdAgent& a = *agents[i];
        Seen& was = seen[i];
        const bool live = Live(a);
        was.changed =
            live != was.live || (live && (!SameBits(a.position, was.position) ||
                                          a.params.radius != was.radius || a.params.height != was.height));
        if (!was.changed) continue;
        if (was.live && live) {
            // Within range of where it was is within range, and the step, of where it is; the
            // millimetre more covers the rounding.
            const glm::vec3 step = Flat(a.position - was.position);
            stirs.Add(a.position, std::sqrt(glm::dot(step, step)) + 1e-3f);
        } else {
            stirs.Add(live ? a.position : was.position, 0);
            if (live) joined.push_back(i);
        }
        was.live = live;
        was.position = a.position;
        was.radius = a.params.radius;
        was.height = a.params.height;
    }
}

void CrowdData::Stirs::Clear() {
    x.clear();
    z.clear();
    reach.clear();
}

void CrowdData::Stirs::Add(glm::vec3 at, float reachOver) {
    x.push_back(at.x);
    z.push_back(at.z);
    reach.push_back(reachOver);
}

bool CrowdData::Stirs::Near(glm::vec3 at, float range) const {
    // The search's own test of range, so that a stir it finds out of range touched no neighbour;
    // no early way out, which lets the loop run on vectors.
    const float* xs = x.data();
    const float* zs = z.data();
    const float* reaches = reach.data();
    int near = 0;
    for (std::size_t k = 0, n = x.size(); k < n; ++k) {
        const float dx = xs[k] - at.x, dz = zs[k] - at.z, r = range + reaches[k];
        near += dx * dx + dz * dz <= r * r ? 1 : 0;
    }
    return near > 0;
}

void CrowdData::FileAgents(float inverseCell) {
    const bool regrid = inverseCell != filedInverseCell;
    filedInverseCell = inverseCell;
    auto file = [&](GridEntry& e) {
        const CrowdAgent& a = *agents[e.index];
        e.cell = CellKey(CellOf(a.position.x, inverseCell), CellOf(a.position.z, inverseCell));
        e.position = a.position;
        e.height = a.params.height;
    };
    std::erase_if(cells, [&](const GridEntry& e) { return !Live(*agents[e.index]); });
    for (GridEntry& e : cells)
        if (regrid || seen[e.index].changed) file(e);
    for (const std::uint32_t i : joined) file(cells.emplace_back(GridEntry{0, i, {}, 0}));
    if (regrid) {
        std::sort(cells.begin(), cells.end());
        return;
    }
    // Few agents change cells in a step: the list is nearly in order.
    for (std::size_t k = 1; k < cells.size(); ++k) {
        const GridEntry e = cells[k];
        std::size_t m = k;
        for (; m > 0 && e < cells[m - 1]; --m) cells[m] = cells[m - 1];
        cells[m] = e;
    }
}

void CrowdData::Steer(CrowdAgent& a, float dt) {
    a.desired = glm::vec3{0.0f};
    if (!a.hasDestination || a.status == NavPathStatus::Invalid || a.arrived) return;
    if (a.cornersAt != a.version) {
        const Corners found = CornersAhead(a, SteerCorners);
        std::copy_n(found.points, std::min(found.count, CrowdAgent::SteerCorners::Most), a.corners.points);
        a.corners.count = found.count;
        a.corners.left = found.left;
        a.cornersAt = a.version;
    }
    const CrowdAgent::SteerCorners& corners = a.corners;
    const float stop = std::max(a.params.stoppingDistance, ArriveDistance);
    if (corners.left <= stop || corners.count == 0) {
        a.arrived = !a.params.autoBraking;
        return;
    }
    glm::vec3 towards = Flat(corners.points[0] - a.position);
    if (glm::length(towards) < 1e-4f && corners.count > 1) towards = Flat(corners.points[1] - a.position);
    const float length = glm::length(towards);
    if (length < 1e-4f) return;
    float speed = a.params.speed;
    if (a.params.autoBraking) {
        // Slow enough to stop at the end: v^2 = 2 a d, and never past the end within this step.
        const float room = corners.left - (stop - BrakeInside);
        speed = std::min({speed, std::sqrt(2 * a.params.acceleration * room), room / dt});
    }
    a.desired = towards * (speed / length);
}

void CrowdData::Avoid(CrowdAgent& a) {
    a.planned = a.desired;
    if (a.params.speed <= 0 || a.neighbours.empty() || !Threatened(a, agents)) return;
    avoidance.Reset();
    for (const std::uint32_t j : a.neighbours) {
        const CrowdAgent& b = *agents[j];
        if (!GivesWay(a, b)) continue;
        // The sampler assumes the other agent takes half the avoiding. One of a lower number does
        // not; given the velocity 2 vb - va, the sampler's relative velocity 2 v - va - vb'
        // becomes 2 (v - vb): `a` alone clears the way (at twice the pace).
        const glm::vec3 vel = GivesWay(b, a) ? b.velocity : 2.0f * b.velocity - a.velocity;
        avoidance.AddCircle(b.position, b.params.radius, vel, b.desired);
    }
    const float range = a.params.radius * QueryRangeInRadii;
    const float* centre = a.boundary.getCenter();
    if (a.boundaryStale || std::hypot(centre[0] - a.position.x, centre[2] - a.position.z) > 0.25f * range) {
        a.boundary.update(a.corridor.getFirstPoly(), Ptr(a.position), range, query.get(), &a.filter);
        a.boundaryStale = false;
    }
    for (int i = 0; i < a.boundary.getSegmentCount(); ++i) {
        const float* s = a.boundary.getSegment(i);
        float t = 0;
        if (dtDistancePtSegSqr2D(Ptr(a.position), s, s + 3, t) <= range * range)
            avoidance.AddSegment({s[0], s[1], s[2]}, {s[3], s[4], s[5]});
    }
    // The sampler lays its pattern out along the desired velocity: an agent standing still gets a
    // token one, away from the nearest agent it gives way to (Threatened found one). It steps aside
    // at half its speed, since at full speed running ahead of an agent walking at it would do as well.
    glm::vec3 desired = a.desired;
    float most = a.params.speed;
    if (glm::dot(desired, desired) < 1e-8f) {
        const auto yielded = std::find_if(a.neighbours.begin(), a.neighbours.end(),
                                          [&](std::uint32_t j) { return GivesWay(a, *agents[j]); });
        const glm::vec3 away = Flat(a.position - agents[*yielded]->position);
        desired = glm::dot(away, away) > 1e-8f ? 1e-3f * glm::normalize(away) : glm::vec3{1e-3f, 0, 0};
        most *= 0.5f;
    }
    a.planned = avoidance.Sample(a.position, a.params.radius, most, a.velocity, desired, AvoidanceParams());
}

void CrowdData::Accelerate(CrowdAgent& a, float dt) {
    glm::vec3 change = Flat(a.planned - a.velocity);
    const float length = glm::length(change);
    const float most = a.params.acceleration * dt;
    if (length > most) change *= most / length;
    a.velocity = Flat(a.velocity + change);
    a.next = a.position + a.velocity * dt;
}

void CrowdData::ResolveOverlaps() {
    // After the first round only the agents that were pushed, or have a neighbour that was, can be
    // pushed: the others see the very positions they saw, which overlapped nothing.
    for (auto& a : agents) a->pushed = true;
    for (int iteration = 0; iteration < OverlapIterations; ++iteration) {
        for (std::uint32_t i = 0; i < agents.size(); ++i) {
            CrowdAgent& a = *agents[i];
            a.push = glm::vec3{0.0f};
            a.pushing = false;
            if (!Live(a)) continue;
            if (!a.pushed && std::none_of(a.neighbours.begin(), a.neighbours.end(),
                                          [&](std::uint32_t j) { return agents[j]->pushed; }))
                continue;
            int contacts = 0;
            for (const std::uint32_t j : a.neighbours) {
                const CrowdAgent& b = *agents[j];
                if (!GivesWay(a, b)) continue;
                const glm::vec3 d = Flat(a.next - b.next);
                const float reach = a.params.radius + b.params.radius;
                const float d2 = glm::dot(d, d);
                if (d2 >= reach * reach) continue;
                const float dist = std::sqrt(d2);
                // An agent of a lower number does not move aside: `a` takes the whole overlap.
                const float share = GivesWay(b, a) ? 0.5f : 1.0f;
                // Two agents on the same spot part along x, each the other way.
                const glm::vec3 away = dist > 1e-4f ? d / dist : glm::vec3{i < j ? 1.0f : -1.0f, 0, 0};
                a.push += away * ((reach - dist) * share);
                ++contacts;
            }
            if (contacts) a.push *= OverlapResolveFactor / static_cast<float>(contacts);
            a.pushing = contacts > 0;
        }
        bool any = false;
        for (auto& a : agents) {
            a->next += a->push;
            a->pushed = a->pushing;
            any = any || a->pushing;
        }
        // A round that pushed nobody leaves every later round nothing to push.
        if (!any) break;
    }
}

void CrowdData::KeepOnMesh(CrowdAgent& a, float dt) {
    // Moving to where it stands from the corridor that such a move left as it was gives the same
    // again: the agent stays, and so do its corridor and what was worked out from them.
    const bool staying = SameBits(a.next, a.position);
    if (staying && a.stillAt == a.version) return;
    const glm::vec3 before = a.position;
    const dtPolyRef poly = a.corridor.getFirstPoly();
    const int polys = a.corridor.getPathCount();
    a.corridor.movePosition(Ptr(a.next), query.get(), &a.filter, outlines);
    const float* p = a.corridor.getPos();
    a.position = {p[0], p[1], p[2]};
    a.remaining.reset();
    // The corridor's path changes only at its start, which is then another polygon or of another
    // length.
    if (staying && SameBits(a.position, before) && a.corridor.getFirstPoly() == poly &&
        a.corridor.getPathCount() == polys)
        a.stillAt = a.version;
    else
        a.Touch();
    // Held back by an edge of the mesh: the agent's velocity is what it could walk.
    if (std::hypot(a.position.x - a.next.x, a.position.z - a.next.z) > 1e-4f) {
        const glm::vec3 walked = Flat(a.position - before) / dt;
        if (glm::length(walked) < glm::length(a.velocity)) a.velocity = walked;
    }
}

}  // namespace Engine::Navigation
