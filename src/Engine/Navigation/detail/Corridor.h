#pragma once
// An agent's corridor: the polygons from where it stands to its target, and both points. It does
// what Detour's dtPathCorridor does, to the bit, under the same names. With the polygons' outlines
// at hand it makes a move that stays inside one polygon without Detour's walk, and finds its
// corners with a straight path of its own.
#include <cstdint>
#include <vector>

#include <DetourNavMeshQuery.h>

namespace Engine::Navigation {

class PolyOutlines;

class Corridor {
public:
    void init(int maxPath);
    /// The corridor of the one polygon `ref`, standing and aimed at `pos`.
    void reset(dtPolyRef ref, const float* pos);
    void setCorridor(const float* target, const dtPolyRef* polys, int count);

    /// The next corners of the straight path, those nearer than a centimetre dropped, and none
    /// after an off-mesh link.
    int findCorners(float* cornerVerts, unsigned char* cornerFlags, dtPolyRef* cornerPolys, int maxCorners,
                    const dtNavMeshQuery* query, const dtQueryFilter* filter) const;
    /// The same, with the polygons' outlines at hand for the straight path.
    int findCorners(float* cornerVerts, unsigned char* cornerFlags, dtPolyRef* cornerPolys, int maxCorners,
                    const dtNavMeshQuery* query, PolyOutlines& outlines) const;
    /// Walks towards `npos` along the mesh, the polygons walked through put at the front, and
    /// stands on the mesh's surface there; false, and nothing changes, if the walk fails.
    bool movePosition(const float* npos, const dtNavMeshQuery* query, const dtQueryFilter* filter);
    /// The same, with the polygons' outlines at hand for a step that stays inside the first one.
    bool movePosition(const float* npos, const dtNavMeshQuery* query, const dtQueryFilter* filter,
                      PolyOutlines& outlines);
    /// Slides the target towards `npos` along the mesh, the polygons walked through put at the end;
    /// false, and nothing changes, if the walk fails.
    bool moveTargetPosition(const float* npos, const dtNavMeshQuery* query, const dtQueryFilter* filter);
    /// The same, with the polygons' outlines at hand for a slide that stays inside the last one.
    bool moveTargetPosition(const float* npos, const dtNavMeshQuery* query, const dtQueryFilter* filter,
                            PolyOutlines& outlines);
    /// Cuts the corridor at its first polygon that is gone or that the filter bars, its target
    /// moved onto the last one left; with none left, the corridor of `safeRef` at `safePos`.
    void trimInvalidPath(dtPolyRef safeRef, const float* safePos, const dtNavMeshQuery* query,
                         const dtQueryFilter* filter);

    const float* getPos() const { return _pos; }
    const float* getTarget() const { return _target; }
    dtPolyRef getFirstPoly() const { return _count ? _path[0] : 0; }
    dtPolyRef getLastPoly() const { return _count ? _path[_count - 1] : 0; }
    const dtPolyRef* getPath() const { return _path.data(); }
    int getPathCount() const { return _count; }

private:
    int PassCorners(float* cornerVerts, unsigned char* cornerFlags, dtPolyRef* cornerPolys, int count) const;
    /// Stands at `moved`, on the surface of the first polygon, as Detour's corridor does after a walk.
    void StandAt(float* moved, const dtNavMeshQuery* query);

    /// The ends of the straight path, clamped onto the corridor's first and last polygon.
    bool ClampEnds(const dtNavMeshQuery& query, PolyOutlines& outlines, float* from, float* to) const;

    float _pos[3]{};
    float _target[3]{};
    std::vector<dtPolyRef> _path;
    int _count = 0;
    /// What the straight path's ends were found to be, kept with the polygon and the point (to the
    /// bit) and the outlines' generation they were found for: a step inside the first polygon
    /// leaves the agent where clamping changes nothing, and the target seldom moves.
    struct Clamped {
        std::uint64_t generation = 0;
        dtPolyRef ref = 0;
        float point[3]{};
        float clamped[3]{};
        bool Holds(std::uint64_t now, dtPolyRef on, const float* at) const;
        void Keep(std::uint64_t now, dtPolyRef on, const float* at, const float* to);
    };
    mutable Clamped _start, _end;
};

}  // namespace Engine::Navigation
