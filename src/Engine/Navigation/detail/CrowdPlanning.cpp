#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <glm/geometric.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Core/SameBits.h"
#include "Engine/Navigation/detail/CrowdData.h"

namespace Engine::Navigation {
namespace {

constexpr int QueryNodes = 8192;
constexpr float SearchRadius = 2.0f;
// A destination that moved at most this far is reached by sliding the end of the path.
constexpr float RetargetReach = 1.0f;

float Distance2D(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

glm::vec3 Target(const Corridor& corridor) {
    const float* t = corridor.getTarget();
    return {t[0], t[1], t[2]};
}

}  // namespace

CrowdData::CrowdData(MeshData& meshData, const NavCrowdSettings& crowdSettings)
    : mesh(meshData), settings(crowdSettings) {
    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.mesh.get(), QueryNodes)) || settings.maxNeighbours < 0)
        throw InvalidOperationError("the navigation crowd could not be set up");
    seenRevision = mesh.revision;
    tileChanges.Look(*mesh.mesh, mesh.revision);
}

void CrowdData::ThrowRemoved() {
    throw InvalidOperationError("the navigation agent was removed");
}

glm::vec3 CrowdData::Extents() const {
    return mesh.Extents(SearchRadius);
}

MeshPoint CrowdData::Snap(const CrowdAgent& agent, glm::vec3 point) const {
    return Nearest(*query, point, Extents(), agent.filter);
}

MeshPoint CrowdData::DestinationOf(CrowdAgent& agent, glm::vec3 destination) {
    // A re-plan after the mesh changed asks for the same destination again. The lookup reads only
    // the tiles its box covers: while none of them was rebuilt, it finds what it found.
    const glm::vec3 extents = Extents();
    // The box as Detour's lookup works it out, so that it finds the very tiles the lookup reads.
    float low[3], high[3];
    dtVsub(low, Ptr(destination), Ptr(extents));
    dtVadd(high, Ptr(destination), Ptr(extents));
    TileChanges::Stamp tiles = tileChanges.Of(*mesh.mesh, low, high);
    CrowdAgent::FoundDestination& found = agent.found;
    if (SameBits(found.request, destination) && found.tiles == tiles) return found.point;
    found = {destination, DestinationOnMesh(*query, destination, extents), tiles};
    return found.point;
}

bool CrowdData::PlanTo(CrowdAgent& agent, glm::vec3 destination) {
    const MeshPoint start{agent.corridor.getFirstPoly(), agent.position};
    PolyPath plan = PlanPath(*query, agent.filter, start, DestinationOf(agent, destination), Extents());
    if (plan.status == NavPathStatus::Invalid) return false;
    agent.corridor.setCorridor(Ptr(plan.end), plan.polys.data(), static_cast<int>(plan.polys.size()));
    agent.Touch();
    agent.destination = plan.destination;
    agent.status = plan.status;
    agent.arrived = false;
    agent.maskChanged = false;
    agent.replanQueued = false;
    agent.cutEnd.reset();
    agent.remaining.reset();
    return true;
}

bool CrowdData::Retarget(CrowdAgent& agent, glm::vec3 destination) {
    if (!agent.hasDestination || agent.status != NavPathStatus::Complete || agent.maskChanged ||
        agent.replanQueued || glm::distance(destination, agent.request) > RetargetReach)
        return false;
    agent.Touch();
    if (!agent.corridor.moveTargetPosition(Ptr(destination), query.get(), &agent.filter, outlines))
        return false;
    const glm::vec3 reached = Target(agent.corridor);
    // Stopped short by an edge or an area the mask forbids: a real plan decides what happens.
    if (Distance2D(reached, destination) > 1e-3f ||
        std::abs(reached.y - destination.y) > mesh.settings.agentHeight)
        return false;
    agent.destination = reached;
    agent.arrived = false;
    agent.remaining.reset();
    return true;
}

void CrowdData::QueueReplan(std::uint32_t index, bool first) {
    CrowdAgent& agent = *agents[index];
    // An entry further back for an agent queued already is skipped once the agent is planned.
    if (first)
        replans.push_front(index);
    else if (!agent.replanQueued)
        replans.push_back(index);
    agent.replanQueued = true;
}

void CrowdData::CheckRevision() {
    if (mesh.revision == seenRevision) return;
    seenRevision = mesh.revision;
    outlines.Clear();
    tileChanges.Look(*mesh.mesh, mesh.revision);
    const dtNavMesh& navMesh = *mesh.mesh;
    for (std::uint32_t i = 0; i < agents.size(); ++i) {
        CrowdAgent& agent = *agents[i];
        if (!agent.active || !agent.onMesh) continue;
        agent.Touch();
        agent.boundaryStale = true;
        agent.remaining.reset();
        const glm::vec3 end = Target(agent.corridor);
        const int polys = agent.corridor.getPathCount();
        if (navMesh.isValidPolyRef(agent.corridor.getFirstPoly())) {
            // Cut at the first polygon that is gone, the end moved onto the last one left.
            agent.corridor.trimInvalidPath(agent.corridor.getFirstPoly(), Ptr(agent.position), query.get(),
                                           &agent.filter);
        } else if (const MeshPoint snapped = Snap(agent, agent.position); snapped.ref != 0) {
            // The agent's polygon went under an obstacle: it steps out to the nearest free point.
            agent.corridor.reset(snapped.ref, Ptr(snapped.point));
            agent.position = snapped.point;
        } else {
            agent.onMesh = false;
            agent.status = NavPathStatus::Invalid;
            continue;
        }
        if (!agent.hasDestination) continue;
        const bool cut = agent.corridor.getPathCount() != polys || Target(agent.corridor) != end;
        if (cut && !agent.cutEnd) agent.cutEnd = end;
        QueueReplan(i, cut);
    }
}

void CrowdData::RunReplans() {
    for (int done = 0; done < settings.maxReplansPerStep && !replans.empty();) {
        const std::uint32_t index = replans.front();
        replans.pop_front();
        CrowdAgent& agent = *agents[index];
        if (!agent.active || !agent.replanQueued) continue;
        agent.replanQueued = false;
        if (!agent.onMesh || !agent.hasDestination) continue;
        if (!PlanTo(agent, agent.request)) agent.status = NavPathStatus::Invalid;
        ++done;
    }
}

CrowdData::Corners CrowdData::CornersAhead(CrowdAgent& agent, int most) const {
    // Detour returns the agent's own position first (and drops it), hence one more.
    glm::vec3 points[Corners::Most + 1];
    unsigned char flags[Corners::Most + 1];
    dtPolyRef polys[Corners::Most + 1];
    Corners corners;
    corners.count = agent.corridor.findCorners(Ptr(points[0]), flags, polys,
                                               std::min(most, Corners::Most) + 1, query.get(), outlines);
    glm::vec3 from = agent.position;
    for (int i = 0; i < corners.count; ++i) {
        corners.points[i] = points[i];
        corners.left += glm::distance(from, points[i]);
        from = points[i];
    }
    // Corners closer than a centimetre are dropped: the end may be missing when it is that near.
    const glm::vec3 end = Target(agent.corridor);
    if (corners.count == 0 || !(flags[corners.count - 1] & DT_STRAIGHTPATH_END))
        corners.left += glm::distance(from, end);
    if (agent.cutEnd) corners.left += glm::distance(end, *agent.cutEnd);
    return corners;
}

float CrowdData::Remaining(CrowdAgent& agent) const {
    if (!agent.hasDestination || agent.status == NavPathStatus::Invalid) return 0;
    if (!agent.remaining) agent.remaining = CornersAhead(agent, Corners::Most).left;
    return *agent.remaining;
}

}  // namespace Engine::Navigation
