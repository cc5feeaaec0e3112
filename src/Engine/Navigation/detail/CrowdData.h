#pragma once
// The state behind a `NavCrowd` and the phases of its step.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Engine/Navigation/NavCrowd.h"
#include "Engine/Navigation/detail/AvoidanceSampler.h"
#include "Engine/Navigation/detail/CrowdAgent.h"
#include "Engine/Navigation/detail/DetourPtr.h"
#include "Engine/Navigation/detail/MeshData.h"
#include "Engine/Navigation/detail/MeshQueries.h"
#include "Engine/Navigation/detail/PolyOutlines.h"
#include "Engine/Navigation/detail/TileChanges.h"

namespace Engine::Navigation {

struct CrowdData {
    CrowdData(MeshData& mesh, const NavCrowdSettings& settings);

    MeshData& mesh;
    NavCrowdSettings settings;
    NavMeshQueryPtr query;
    /// A local boundary holds at most eight walls.
    AvoidanceSampler avoidance{settings.maxNeighbours, 8};
    /// What steering and keeping agents on the mesh read of the polygons they walk; a cache,
    /// filled in by queries that change nothing else.
    mutable PolyOutlines outlines;
    TileChanges tileChanges;
    /// A live agent in the neighbour grid, with what the search reads of it at hand.
    struct GridEntry {
        std::uint64_t cell;
        std::uint32_t index;
        glm::vec3 position;
        float height;
        friend bool operator<(const GridEntry& a, const GridEntry& b) {
            return a.cell != b.cell ? a.cell < b.cell : a.index < b.index;
        }
    };
    /// The live agents by the cell of the neighbour grid they stand in, sorted; kept from step to
    /// step and brought up to date.
    std::vector<GridEntry> cells;
    float filedInverseCell = 0;
    std::vector<std::uint64_t> nearest;  // the search's finds by distance, then index
    /// Each agent slot as the last neighbour search saw it. An agent that did not change keeps the
    /// neighbours it had, unless an agent came, went or moved within its range: its neighbours are
    /// the nearest within range, and nothing else can change them.
    struct Seen {
        bool live = false;
        bool changed = false;  // in the search under way
        glm::vec3 position{0.0f};
        float radius = 0, height = 0;
    };
    std::vector<Seen> seen;
    /// Where the agents that changed were and are, on the ground: an agent within `reach` more
    /// than its range of (`x`, `z`) may have seen one come, go or move. Kept as columns, so that
    /// the test of every standing agent against all of them runs four at a time.
    struct Stirs {
        std::vector<float> x, z, reach;
        void Clear();
        void Add(glm::vec3 at, float reachOver);
        /// Whether any stir comes within `range` of `at`.
        bool Near(glm::vec3 at, float range) const;
    } stirs;
    std::vector<std::uint32_t> joined;  // slots that came to life since the last search
    std::vector<std::unique_ptr<CrowdAgent>> agents;
    std::vector<std::uint32_t> freeSlots;
    std::deque<std::uint32_t> replans;
    std::uint64_t seenRevision = 0;
    std::size_t count = 0;

    /// The agent of a live id, after bringing every agent up to date with the mesh: a change of
    /// obstacles rebuilds polygons under agents, and their next query must not use the old ones.
    /// Inline, since every read of an agent from outside goes through it.
    CrowdAgent& Get(NavAgentId id) {
        if (mesh.revision != seenRevision) CheckRevision();
        if (id.index >= agents.size() || !agents[id.index]->active ||
            agents[id.index]->generation != id.generation)
            ThrowRemoved();
        return *agents[id.index];
    }
    [[noreturn]] static void ThrowRemoved();
    glm::vec3 Extents() const;

    // Planning (CrowdPlanning.cpp).
    MeshPoint Snap(const CrowdAgent& agent, glm::vec3 point) const;
    bool PlanTo(CrowdAgent& agent, glm::vec3 destination);
    /// `destination` mapped onto the mesh as planning maps it.
    MeshPoint DestinationOf(CrowdAgent& agent, glm::vec3 destination);
    /// Slides the end of a complete path to a destination close to the old one; false if it cannot.
    bool Retarget(CrowdAgent& agent, glm::vec3 destination);
    /// A path the change cut goes `first`: the others still lead to their ends.
    void QueueReplan(std::uint32_t index, bool first);
    /// After obstacles changed the mesh: drop polygons that are gone and queue re-plans.
    void CheckRevision();
    void RunReplans();
    /// The next corners of the agent's path and the distance left along it, exact while the end
    /// is among the corners, beyond that a lower bound (the rest as the crow flies; so is the part
    /// of a path a change of the mesh cut off, until it is re-planned).
    struct Corners {
        static constexpr int Most = 8;
        glm::vec3 points[Most];
        int count = 0;
        float left = 0;
    };
    Corners CornersAhead(CrowdAgent& agent, int most) const;
    float Remaining(CrowdAgent& agent) const;

    // Steering (CrowdSteering.cpp).
    void Substep(float dt);
    void FindNeighbours();
    /// Notes which agents changed since the last search, and where they stirred.
    void NoteChanges();
    /// Brings the grid up to date with the agents' places.
    void FileAgents(float inverseCell);
    void Steer(CrowdAgent& agent, float dt);
    void Avoid(CrowdAgent& agent);
    void Accelerate(CrowdAgent& agent, float dt);
    void ResolveOverlaps();
    void KeepOnMesh(CrowdAgent& agent, float dt);
};

}  // namespace Engine::Navigation
