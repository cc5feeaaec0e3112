#pragma once
// The outlines of the mesh's ground polygons as an agent's step reads them, with their height when
// they are level, each found once and kept until the mesh changes.
#include <cstdint>
#include <unordered_map>

#include <DetourNavMesh.h>

namespace Engine::Navigation {

class PolyOutlines {
public:
    struct Outline {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        int count = 0;
        float verts[DT_VERTS_PER_POLYGON * 3];
        /// Every corner and every detail vertex at the same height (never -0): Detour then finds
        /// that very height anywhere on the polygon, whichever of its triangles it tries.
        bool level = false;
        float height = 0;
    };

    /// The outline of the ground polygon `ref` names; none if it names none or an off-mesh link.
    const Outline* Find(const dtNavMesh& mesh, dtPolyRef ref);
    /// To be called whenever tiles of the mesh were rebuilt, since a reference may then name
    /// another polygon.
    void Clear() {
        _outlines.clear();
        ++_generation;
    }
    /// Counts the clears: what was found from the outlines holds while it stays.
    std::uint64_t Generation() const { return _generation; }

private:
    std::uint64_t _generation = 1;
    std::unordered_map<dtPolyRef, Outline> _outlines;
};

}  // namespace Engine::Navigation
