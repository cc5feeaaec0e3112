/*
 * Plans and maintains the paths of crowd agents on a Detour navigation mesh. A destination is
 * taken up either by sliding the end of the existing corridor (Retarget) or by a full plan
 * (PlanTo). When the mesh's revision changes, CheckRevision repairs the corridors and queues new
 * plans, which RunReplans works off a few per step. These steps share each agent's `replanQueued`
 * flag and its cached `remaining` length, which is dropped whenever they change the path.
 */
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Engine/Errors.h"
#include "Engine/Navigation/CrowdData.h"

namespace Engine::Navigation {
namespace {

// Size of the query's node pool; a Detour search that uses it up ends with a partial result.
constexpr int QueryNodes = 8192;
constexpr float SearchRadius = 2.0f;
// A destination that moved at most this far is reached by sliding the end of the path.
constexpr float RetargetReach = 1.0f;
constexpr int RemainingCorners = 8;

float Distance2D(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

CrowdData::CrowdData(MeshData& meshData, const NavCrowdSettings& crowdSettings)
    : mesh(meshData), settings(crowdSettings) {
    query.reset(dtAllocNavMeshQuery());
    avoidance.reset(dtAllocObstacleAvoidanceQuery());
    if (!query || dtStatusFailed(query->init(mesh.mesh.get(), QueryNodes)) || !avoidance ||
        !avoidance->init(settings.maxNeighbours, 8))
        throw InvalidOperationError("the navigation crowd could not be set up");
    seenRevision = mesh.revision;
}

// An index alone could reach a later agent in the same slot, so the generation has to match too:
// an id with index 3, generation 1 throws once slot 3 holds generation 2.
CrowdAgent& CrowdData::Get(NavAgentId id) const {
    if (id.index >= agents.size() || !agents[id.index]->active ||
        agents[id.index]->generation != id.generation)
        throw InvalidOperationError("the navigation agent was removed");
    return *agents[id.index];
}

glm::vec3 CrowdData::Extents() const {
    return mesh.Extents(SearchRadius);
}

MeshPoint CrowdData::Snap(const CrowdAgent& agent, glm::vec3 point) const {
    return Nearest(*query, point, Extents(), agent.filter);
}

bool CrowdData::PlanTo(CrowdAgent& agent, glm::vec3 destination) {
    const MeshPoint start{agent.corridor.getFirstPoly(), agent.position};
    PolyPath plan = PlanPath(*query, agent.filter, start, destination, Extents());
    // Returns before anything is written, so a failed plan leaves the agent's corridor and
    // destination as they were.
    if (plan.status == NavPathStatus::Invalid) return false;
    agent.corridor.setCorridor(Ptr(plan.end), plan.polys.data(), static_cast<int>(plan.polys.size()));
    agent.destination = plan.destination;
    agent.status = plan.status;
    agent.arrived = false;
    agent.maskChanged = false;
    // A fresh plan makes a waiting replan needless. Its index stays in `replans`, and RunReplans
    // drops it on finding the flag cleared.
    agent.replanQueued = false;
    agent.remaining.reset();
    return true;
}

bool CrowdData::Retarget(CrowdAgent& agent, glm::vec3 destination) {
    if (!agent.hasDestination || agent.status != NavPathStatus::Complete || agent.maskChanged ||
        agent.replanQueued || glm::distance(destination, agent.request) > RetargetReach)
        return false;
    if (!agent.corridor.moveTargetPosition(Ptr(destination), query.get(), &agent.filter)) return false;
    // The slide stays on the mesh while the destination may float above it. So the end must match
    // within 0.001 horizontally, but may differ in height by up to the agent's height.
    const glm::vec3 reached{agent.corridor.getTarget()[0], agent.corridor.getTarget()[1],
                            agent.corridor.getTarget()[2]};
    // Stopped short by an edge or an area the mask forbids: a real plan decides what happens.
    if (Distance2D(reached, destination) > 1e-3f ||
        std::abs(reached.y - destination.y) > mesh.settings.agentHeight)
        return false;
    agent.destination = reached;
    agent.arrived = false;
    agent.remaining.reset();
    return true;
}

void CrowdData::QueueReplan(std::uint32_t index) {
    CrowdAgent& agent = *agents[index];
    if (agent.replanQueued) return;
    agent.replanQueued = true;
    replans.push_back(index);
}

void CrowdData::CheckRevision() {
    if (mesh.revision == seenRevision) return;
    seenRevision = mesh.revision;
    const dtNavMesh& navMesh = *mesh.mesh;
    for (std::uint32_t i = 0; i < agents.size(); ++i) {
        CrowdAgent& agent = *agents[i];
        if (!agent.active || !agent.onMesh) continue;
        agent.boundaryStale = true;
        agent.remaining.reset();
        // While the first polygon is still valid the agent keeps its place: the corridor is cut
        // where it stops being valid, and the plan queued below restores the rest.
        if (navMesh.isValidPolyRef(agent.corridor.getFirstPoly())) {
            agent.corridor.trimInvalidPath(agent.corridor.getFirstPoly(), Ptr(agent.position), query.get(),
                                           &agent.filter);
        } else if (const MeshPoint snapped = Snap(agent, agent.position); snapped.ref != 0) {
            // The agent's polygon went under an obstacle: it steps out to the nearest free point.
            agent.corridor.reset(snapped.ref, Ptr(snapped.point));
            agent.position = snapped.point;
        } else {
            // No free point is near, so no replan is queued, and later revisions pass this agent
            // over while `onMesh` is false.
            agent.onMesh = false;
            agent.status = NavPathStatus::Invalid;
            continue;
        }
        if (agent.hasDestination) QueueReplan(i);
    }
}

void CrowdData::RunReplans() {
    // Only attempted plans count towards the limit. With a limit of 2 and a queue of one stale
    // entry, then agents 4, 7 and 9 waiting, the stale entry is dropped, 4 and 7 are planned and 9
    // waits for the next call.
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

float CrowdData::Remaining(CrowdAgent& agent) const {
    if (!agent.hasDestination || agent.status == NavPathStatus::Invalid) return 0;
    if (agent.remaining) return *agent.remaining;
    glm::vec3 corners[RemainingCorners];
    unsigned char flags[RemainingCorners];
    dtPolyRef polys[RemainingCorners];
    dtPathCorridor& corridor = agent.corridor;
    const int n =
        corridor.findCorners(Ptr(corners[0]), flags, polys, RemainingCorners, query.get(), &agent.filter);
    // From (0,0,0), corners (3,0,0) and (3,0,4) give 3 + 4 = 7. If the last one is not flagged as
    // the end and the target is (3,0,10), 6 more are added, making 13.
    const glm::vec3 end{corridor.getTarget()[0], corridor.getTarget()[1], corridor.getTarget()[2]};
    float length = 0;
    glm::vec3 from = agent.position;
    for (int i = 0; i < n; ++i) {
        length += glm::distance(from, corners[i]);
        from = corners[i];
    }
    // Corners closer than a centimetre are dropped, and past the last corner asked for the rest
    // of the way is counted straight.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) length += glm::distance(from, end);
    agent.remaining = length;
    return length;
}

}  // namespace Engine::Navigation
