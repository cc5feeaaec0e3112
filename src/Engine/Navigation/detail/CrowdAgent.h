#pragma once
// One agent of a crowd as the step sees it.
#include <cstdint>
#include <optional>
#include <vector>

#include <DetourLocalBoundary.h>
#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

#include "Engine/Navigation/NavCrowd.h"
#include "Engine/Navigation/NavPath.h"
#include "Engine/Navigation/detail/Corridor.h"
#include "Engine/Navigation/detail/MeshQueries.h"
#include "Engine/Navigation/detail/TileChanges.h"

namespace Engine::Navigation {

/// What each phase of a step reads of every agent comes first, so that it shares a few cache lines;
/// the path, the filter and the walls last.
struct CrowdAgent {
    std::uint32_t generation = 1;
    bool active = false;
    bool onMesh = false;
    bool hasDestination = false;
    NavPathStatus status = NavPathStatus::Invalid;
    /// Without auto braking the agent stays put once arrived, until its destination moves.
    bool arrived = false;
    /// Pushed apart from another agent in the last round of resolving overlaps, and in this one.
    bool pushed = false, pushing = false;
    bool neighboursFound = false;
    NavAgentParams params;

    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 desired{0.0f};  // velocity towards the next corner
    glm::vec3 planned{0.0f};  // velocity after avoiding
    glm::vec3 next{0.0f};     // position after this step, before it is kept on the mesh
    glm::vec3 push{0.0f};
    std::vector<std::uint32_t> neighbours;  // nearest first

    /// Counts the changes of the corridor, the position, the filter and the mesh under the agent
    /// (see Touch). What is worked out from them alone is kept with the count it was worked out at,
    /// and holds while the count stays: an agent standing in a line costs next to nothing.
    std::uint64_t version = 1;
    /// The version at which keeping the agent on the mesh where it stood left it exactly as it was.
    std::uint64_t stillAt = 0;
    /// The corners steering heads for, and the version they were found at.
    std::uint64_t cornersAt = 0;
    struct SteerCorners {
        static constexpr int Most = 2;
        glm::vec3 points[Most];
        int count = 0;
        float left = 0;
    } corners;

    bool boundaryStale = true;
    bool maskChanged = false;
    bool replanQueued = false;
    glm::vec3 request{0.0f};      // the destination as asked for
    glm::vec3 destination{0.0f};  // mapped onto the mesh
    /// Where the path ended before a change of the mesh cut its corridor short. Until the re-plan
    /// the part cut off counts as the crow flies, so the distance left never reads short.
    std::optional<glm::vec3> cutEnd;
    mutable std::optional<float> remaining;

    /// The polygons from the agent to its destination; with no destination, the agent's polygon.
    Corridor corridor;
    /// Nearby mesh edges, refreshed as the agent moves, so that avoiding does not steer into walls.
    dtLocalBoundary boundary;
    dtQueryFilter filter;
    /// Where the last plan found its destination on the mesh, and the tiles it looked on.
    struct FoundDestination {
        glm::vec3 request{0.0f};
        MeshPoint point;
        TileChanges::Stamp tiles;
    } found;

    void Touch() { ++version; }
};

}  // namespace Engine::Navigation
