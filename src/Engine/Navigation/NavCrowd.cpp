/*
 * Keeps the crowd's agents in numbered slots and answers for them by id, where an id pairs a slot
 * index with the generation that slot had when the agent was added. Calls such as SetDestination,
 * Move and Warp change the agent's corridor and position at once, while walking happens in Step,
 * which hands sub-steps to CrowdData. Freed slots go on a list for reuse, and the raised
 * generation is what makes old ids fail. Planning, snapping and moving all work on the query of
 * the mesh the crowd was built on.
 */
#include "Engine/Navigation/NavCrowd.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/detail/CrowdData.h"

namespace Engine {
namespace {

using Navigation::CrowdAgent;

// Agent slots are numbered in 16 bits by the neighbour grid.
constexpr std::size_t MaxAgents = std::numeric_limits<unsigned short>::max();

// Throws at the first bad value, before the callers have changed anything. The finiteness test is
// there for infinity, which would pass the comparisons. Zero is accepted for everything but the
// height.
void CheckParams(const NavAgentParams& p) {
    const auto check = [](float value, bool ok, const char* name) {
        if (!std::isfinite(value) || !ok)
            throw ArgumentOutOfRangeError(name,
                                          std::string("a navigation agent's ") + name + " is out of range");
    };
    check(p.speed, p.speed >= 0, "speed");
    check(p.acceleration, p.acceleration >= 0, "acceleration");
    check(p.stoppingDistance, p.stoppingDistance >= 0, "stoppingDistance");
    check(p.radius, p.radius >= 0, "radius");
    check(p.height, p.height > 0, "height");
}

}  // namespace

NavCrowd::NavCrowd(NavMesh& mesh, const NavCrowdSettings& settings)
    : _data(std::make_unique<Navigation::CrowdData>(*mesh._data, settings)) {}

// Defined here because the unique_ptr can only delete CrowdData where that type is complete; the
// header merely declares it.
NavCrowd::~NavCrowd() = default;

NavAgentId NavCrowd::AddAgent(glm::vec3 position, const NavAgentParams& params) {
    CheckParams(params);
    auto& d = *_data;
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    // The slot freed last is taken first. RemoveAgent has already raised its generation, so the
    // new id differs from the one removed. A brand-new slot starts at generation 1, because 0
    // means no agent.
    if (!d.freeSlots.empty()) {
        index = d.freeSlots.back();
        d.freeSlots.pop_back();
        generation = d.agents[index]->generation;
    } else {
        if (d.agents.size() >= MaxAgents)
            throw InvalidOperationError("a navigation crowd holds at most 65535 agents");
        index = static_cast<std::uint32_t>(d.agents.size());
        d.agents.emplace_back();
    }
    auto agent = std::make_unique<CrowdAgent>();
    agent->generation = generation;
    agent->active = true;
    agent->params = params;
    agent->filter = Navigation::AreaFilter(params.areaMask);
    // A move visits at most 16 polygons and the corridor holds 256: this Detour release's merge of
    // a move into the corridor (dtMergeCorridorStartMoved) overruns a corridor shorter than the move.
    agent->corridor.init(Navigation::MaxPathPolys);
    // Snap is given the agent, so the params and the area filter are set before this call.
    const Navigation::MeshPoint snapped = d.Snap(*agent, position);
    agent->onMesh = snapped.ref != 0;
    // Off the mesh the agent keeps the position asked for and its corridor starts at polygon 0;
    // SetDestination and Move then refuse to act until Warp finds it a polygon.
    agent->position = agent->onMesh ? snapped.point : position;
    agent->corridor.reset(snapped.ref, Navigation::Ptr(agent->position));
    d.agents[index] = std::move(agent);
    ++d.count;
    return {index, generation};
}

void NavCrowd::RemoveAgent(NavAgentId id) {
    CrowdAgent& agent = _data->Get(id);
    // The agent object stays in its slot until AddAgent replaces it, so Contains can still read
    // its flag and generation.
    agent.active = false;
    agent.replanQueued = false;
    // Skips 0 on wrap-around: after 4294967295 comes 1, since an id of generation 0 would read as
    // no agent.
    agent.generation =
        agent.generation == std::numeric_limits<std::uint32_t>::max() ? 1 : agent.generation + 1;
    _data->freeSlots.push_back(id.index);
    --_data->count;
}

bool NavCrowd::Contains(NavAgentId id) const {
    // The index is tested first, so an id beyond the slots gives false instead of reading past the
    // end.
    return id.index < _data->agents.size() && _data->agents[id.index]->active &&
           _data->agents[id.index]->generation == id.generation;
}

std::size_t NavCrowd::Count() const {
    return _data->count;
}

const NavAgentParams& NavCrowd::Params(NavAgentId id) const {
    return _data->Get(id).params;
}

void NavCrowd::SetParams(NavAgentId id, const NavAgentParams& params) {
    CheckParams(params);
    CrowdAgent& agent = _data->Get(id);
    agent.Touch();
    // The filter is rebuilt only for a new mask. The maskChanged flag also keeps SetDestination
    // from taking its shortcut for an unchanged destination, so the path is planned with the new
    // filter.
    if (params.areaMask != agent.params.areaMask) {
        agent.filter = Navigation::AreaFilter(params.areaMask);
        agent.maskChanged = true;
        agent.boundaryStale = true;
    }
    if (params.autoBraking != agent.params.autoBraking) agent.arrived = false;
    agent.params = params;
}

bool NavCrowd::SetDestination(NavAgentId id, glm::vec3 destination) {
    CrowdAgent& agent = _data->Get(id);
    if (!agent.onMesh) return false;
    // The same destination again is walked as it is, unless the path waits for a re-plan.
    if (agent.hasDestination && agent.status != NavPathStatus::Invalid && !agent.maskChanged &&
        !agent.replanQueued && glm::distance(destination, agent.request) < 1e-4f)
        return true;
    // Retarget is tried first and PlanTo runs only if it fails. When both fail, the request and
    // hasDestination stay as they were.
    if (!_data->Retarget(agent, destination) && !_data->PlanTo(agent, destination)) return false;
    // Stores the point as the caller gave it, not its place on the mesh: the shortcut above
    // compares against it and Warp plans to it again.
    agent.request = destination;
    agent.hasDestination = true;
    return true;
}

void NavCrowd::ResetPath(NavAgentId id) {
    CrowdAgent& agent = _data->Get(id);
    agent.Touch();
    agent.hasDestination = false;
    agent.status = NavPathStatus::Invalid;
    agent.arrived = false;
    agent.replanQueued = false;
    agent.cutEnd.reset();
    agent.remaining.reset();
    // Shrinks the corridor to the polygon the agent stands on, which drops the path but keeps its
    // place on the mesh.
    agent.corridor.reset(agent.corridor.getFirstPoly(), Navigation::Ptr(agent.position));
}

glm::vec3 NavCrowd::Destination(NavAgentId id) const {
    const CrowdAgent& agent = _data->Get(id);
    return agent.hasDestination ? agent.destination : agent.position;
}

float NavCrowd::RemainingDistance(NavAgentId id) const {
    return _data->Remaining(_data->Get(id));
}

NavPathStatus NavCrowd::PathStatus(NavAgentId id) const {
    const CrowdAgent& agent = _data->Get(id);
    return agent.hasDestination ? agent.status : NavPathStatus::Invalid;
}

NavPath NavCrowd::Path(NavAgentId id) const {
    const CrowdAgent& agent = _data->Get(id);
    if (!agent.hasDestination) return {};
    // The corridor's own target, which on a partial path is not the destination asked for.
    const float* end = agent.corridor.getTarget();
    return Navigation::StraightPath(*_data->query, agent.position, {end[0], end[1], end[2]},
                                    agent.corridor.getPath(), agent.corridor.getPathCount(), agent.status);
}

glm::vec3 NavCrowd::Position(NavAgentId id) const {
    return _data->Get(id).position;
}

glm::vec3 NavCrowd::Velocity(NavAgentId id) const {
    return _data->Get(id).velocity;
}

bool NavCrowd::IsOnMesh(NavAgentId id) const {
    return _data->Get(id).onMesh;
}

NavAgentState NavCrowd::State(NavAgentId id) const {
    const CrowdAgent& agent = _data->Get(id);
    return {agent.onMesh, agent.position, agent.velocity};
}

void NavCrowd::Move(NavAgentId id, glm::vec3 offset) {
    CrowdAgent& agent = _data->Get(id);
    if (!agent.onMesh) return;
    agent.Touch();
    const glm::vec3 to = agent.position + offset;
    agent.corridor.movePosition(Navigation::Ptr(to), _data->query.get(), &agent.filter);
    // The corridor may stop short of the wanted point or slide along an edge, so the position is
    // read back from it.
    const float* p = agent.corridor.getPos();
    agent.position = {p[0], p[1], p[2]};
    agent.remaining.reset();
}

bool NavCrowd::Warp(NavAgentId id, glm::vec3 position) {
    CrowdAgent& agent = _data->Get(id);
    // Snapping comes before any change, so a failed warp leaves the agent untouched.
    const Navigation::MeshPoint snapped = _data->Snap(agent, position);
    if (snapped.ref == 0) return false;
    agent.Touch();
    agent.corridor.reset(snapped.ref, Navigation::Ptr(snapped.point));
    agent.position = snapped.point;
    agent.velocity = glm::vec3{0.0f};
    agent.onMesh = true;
    agent.boundaryStale = true;
    agent.remaining.reset();
    // If no plan is found the destination is kept with an Invalid status, so setting the same
    // destination again plans anew instead of returning early.
    if (agent.hasDestination && !_data->PlanTo(agent, agent.request)) agent.status = NavPathStatus::Invalid;
    return true;
}

void NavCrowd::Step(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(dt > 0)) return;
    dt = std::min(dt, _data->settings.maxStep);
    // Rounds up so that no sub-step exceeds the limit, then divides the time evenly: with the
    // default 0.05, a dt of 0.12 gives 3 sub-steps of 0.04.
    const int substeps = std::max(1, static_cast<int>(std::ceil(dt / _data->settings.maxSubstep)));
    for (int i = 0; i < substeps; ++i) _data->Substep(dt / static_cast<float>(substeps));
}

}  // namespace Engine
