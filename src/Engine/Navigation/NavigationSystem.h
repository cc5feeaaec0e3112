#pragma once
// The navigation of one scene (`scene.System<NavigationSystem>()`): its navigation mesh, the crowd
// of agents walking it, and the obstacles switched on it. A scene file's "navigation" section is
// built here by the loader before any component wakes; a scene made in code calls `Build`.
//
// Each physics step, before the physics world looks for overlaps (see PhysicsWorld::StepOrder):
//   1. obstacles whose node moved or whose box changed are moved on the mesh;
//   2. the crowd steps;
//   3. every walking agent's node is put where its agent stands, and turned (see NavAgent).
//
// Agents and obstacles join while they are active and enabled, with or without a mesh: those that
// join before the mesh is built go on it when it is.
#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Core/SceneSystem.h"
#include "Engine/Navigation/NavCrowd.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavSurface.h"

namespace Engine {

class NavAgent;
class NavObstacle;

class NavigationSystem : public SceneSystem {
public:
    /// Agents move before the physics world (order 100) finds the overlaps of where they went.
    static constexpr int StepOrder = 50;

    explicit NavigationSystem(Scene& scene);
    ~NavigationSystem() override;

    int Order() const override { return StepOrder; }
    void PhysicsStep(float dt) override;

    /// Builds the mesh from `surface`, replacing the one there was: every agent is put back at its
    /// node's position and re-plans the destination it had, every obstacle component is carved
    /// again. Throws `NavBuildError` (the old mesh stays, nothing changes) for a surface or
    /// settings the mesh cannot be built from.
    void Build(const NavSurface& surface, const NavBuildSettings& settings = {});
    /// Drops the mesh: agents stand still, off any mesh, until the next `Build`.
    void Clear();

    /// The mesh, null before `Build`. Obstacles of the surface are switched here by their ids.
    NavMesh* Mesh() const { return _mesh.get(); }
    /// The crowd of the mesh, null before `Build`.
    NavCrowd* Crowd() const { return _crowd.get(); }
    /// Agents active and enabled in the scene.
    std::size_t AgentCount() const { return _agents.size(); }

private:
    friend class NavAgent;
    friend class NavObstacle;

    void Join(NavAgent& agent);
    void Leave(NavAgent& agent);
    void Join(NavObstacle& obstacle);
    void Leave(NavObstacle& obstacle);
    /// Adds the agent to the crowd at its node's position and puts the node on the mesh.
    void Place(NavAgent& agent);
    void Carve(NavObstacle& obstacle);
    void FollowObstacles();
    /// Removes `item` from `list` in constant time; `T::_slot` is its place in the list.
    template <typename T>
    static void RemoveFrom(std::vector<T*>& list, T& item);

    std::unique_ptr<NavMesh> _mesh;
    std::unique_ptr<NavCrowd> _crowd;  // declared after the mesh: it goes first
    std::vector<NavAgent*> _agents;
    std::vector<NavObstacle*> _obstacles;
};

}  // namespace Engine
