#include "Engine/Navigation/NavigationSystem.h"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "Engine/Core/SameBits.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Navigation/SurfaceCheck.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

static_assert(NavigationSystem::StepOrder < PhysicsWorld::StepOrder);

// Closer than this, a box that follows a node is where it was carved: re-carving costs a rebuild
// of the tiles under it.
constexpr float CarveTolerance = 1e-3f;

// A door's switch rebuilds one tile in its step and the others it covers in the steps after, so that
// no frame pays for all of them: on the prison map a tile costs 0.15-0.4 ms, and a door on a tile
// edge covers two or more.
constexpr int TilesPerStep = 1;

bool SameBox(const NavBox& a, const NavBox& b, float tolerance = CarveTolerance) {
    return glm::distance(a.centre, b.centre) <= tolerance && glm::distance(a.size, b.size) <= tolerance;
}

}  // namespace

// A box squeezed to nothing (a size or scale of 0, or a half size lost to the precision of a far-off
// position), far beyond any map, or not a finite number closes no ground: it is left out of the
// mesh, not an error, since it comes from scene settings and node moves. It is carved as soon as
// it is a real box again.

template <typename T>
void NavigationSystem::RemoveFrom(std::vector<T*>& list, T& item) {
    T* last = list.back();
    list[item._slot] = last;
    last->_slot = item._slot;
    list.pop_back();
}

NavigationSystem::NavigationSystem(Scene& scene) : SceneSystem(scene) {}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::Build(const NavSurface& surface, const NavBuildSettings& settings) {
    auto mesh = std::make_unique<NavMesh>(surface, settings);
    std::vector<std::optional<glm::vec3>> destinations(_agents.size());
    for (std::size_t i = 0; i < _agents.size(); ++i)
        if (_agents[i]->PathStatus() != NavPathStatus::Invalid) destinations[i] = _agents[i]->Destination();
    Clear();
    _mesh = std::move(mesh);
    _crowd = std::make_unique<NavCrowd>(*_mesh);
    for (NavObstacle* obstacle : _obstacles) Carve(*obstacle);
    for (std::size_t i = 0; i < _agents.size(); ++i) {
        Place(*_agents[i]);
        if (destinations[i]) _agents[i]->SetDestination(*destinations[i]);
    }
}

void NavigationSystem::Clear() {
    for (NavAgent* agent : _agents) agent->_id = {};
    for (NavObstacle* obstacle : _obstacles) obstacle->_meshId.reset();
    _crowd.reset();
    _mesh.reset();
}

void NavigationSystem::PhysicsStep(float dt) {
    if (!_crowd) return;
    // Obstacles that join while the scene loads are carved whole before anything plans; from the
    // first step on, the budget holds.
    _mesh->SetTilesPerStep(TilesPerStep);
    _mesh->Step();
    FollowObstacles();
    _crowd->Step(dt);
    for (NavAgent* agent : _agents) agent->FollowCrowd(dt);
}

void NavigationSystem::Join(NavAgent& agent) {
    agent._system = this;
    agent._slot = _agents.size();
    _agents.push_back(&agent);
    if (_crowd) Place(agent);
}

void NavigationSystem::Leave(NavAgent& agent) {
    if (agent._id) _crowd->RemoveAgent(agent._id);
    agent._id = {};
    agent._system = nullptr;
    RemoveFrom(_agents, agent);
}

void NavigationSystem::Join(NavObstacle& obstacle) {
    obstacle._system = this;
    obstacle._slot = _obstacles.size();
    _obstacles.push_back(&obstacle);
    if (_mesh) Carve(obstacle);
}

void NavigationSystem::Leave(NavObstacle& obstacle) {
    if (obstacle._meshId) _mesh->RemoveObstacle(*obstacle._meshId);
    obstacle._meshId.reset();
    obstacle._system = nullptr;
    RemoveFrom(_obstacles, obstacle);
}

void NavigationSystem::Place(NavAgent& agent) {
    agent._id = _crowd->AddAgent(agent.Node().Position(), agent.CrowdParams());
    if (_crowd->IsOnMesh(agent._id)) agent.PutNodeWhereAgentIs();
}

void NavigationSystem::Carve(NavObstacle& obstacle) {
    obstacle._carved = obstacle._seen = obstacle.Footprint();
    if (Navigation::IsCarvable(obstacle._carved)) obstacle._meshId = _mesh->AddObstacle(obstacle._carved);
}

// A box on the move is carved afresh only once it is an agent's radius from where it was carved, and
// again where it comes to rest: a rebuild costs about 0.2 ms a tile on the prison map, and a cell door
// sliding shut over half a second would otherwise rebuild its tile in every step of the slide. The
// carve lags the moving box by less than the room the mesh keeps from every wall.
void NavigationSystem::FollowObstacles() {
    const float moveThreshold = _mesh->Settings().agentRadius;
    for (NavObstacle* obstacle : _obstacles) {
        const NavBox footprint = obstacle->Footprint();
        // Most obstacles stand where they were carved, to the bit, step after step.
        if (SameBits(footprint, obstacle->_seen) && SameBits(footprint, obstacle->_carved)) continue;
        const bool moving = !SameBox(footprint, obstacle->_seen);
        obstacle->_seen = footprint;
        if (SameBox(footprint, obstacle->_carved)) continue;
        const bool carvable = Navigation::IsCarvable(footprint);
        if (moving && carvable && obstacle->_meshId && SameBox(footprint, obstacle->_carved, moveThreshold))
            continue;
        if (!carvable) {
            if (obstacle->_meshId) _mesh->RemoveObstacle(*obstacle->_meshId);
            obstacle->_meshId.reset();
        } else if (obstacle->_meshId) {
            _mesh->MoveObstacle(*obstacle->_meshId, footprint);
        } else {
            obstacle->_meshId = _mesh->AddObstacle(footprint);
        }
        obstacle->_carved = footprint;
    }
}

}  // namespace Engine
