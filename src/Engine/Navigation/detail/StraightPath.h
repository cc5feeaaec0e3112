#pragma once
// The straight path through a corridor of ground polygons: the funnel Detour's findStraightPath
// (without options) runs, to the bit, on polygon outlines read once, so that an agent's corners
// cost no lookups of tiles and no search of the polygon's edges when it stands inside it.
#include <DetourNavMeshQuery.h>

namespace Engine::Navigation {

class PolyOutlines;

struct StraightPath {
    float* verts;
    unsigned char* flags;
    dtPolyRef* refs;
    int most;
    int count = 0;

    /// `point` clamped onto the polygon `ref` as the straight path clamps its ends: itself where
    /// the polygon holds it (seen from above), else the nearest point of its edges. False where
    /// only Detour can tell (no ground polygon).
    static bool Clamp(const dtNavMeshQuery& query, PolyOutlines& outlines, dtPolyRef ref, const float* point,
                      float* clamped);

    /// Fills in the corners from `from` to `to` through `path` (a path of `polys` > 0), the two
    /// clamped onto its first and last polygon; false (and what was filled in means nothing) where
    /// only Detour can tell: a polygon gone or an off-mesh link on the way.
    bool Through(const float* from, const float* to, const dtPolyRef* path, int polys,
                 const dtNavMeshQuery& query, PolyOutlines& outlines);

private:
    /// Adds a corner, or marks the last one anew where it is the same point; true once the path is
    /// full or has reached its end.
    bool Add(const float* point, unsigned char flag, dtPolyRef ref);
};

}  // namespace Engine::Navigation
