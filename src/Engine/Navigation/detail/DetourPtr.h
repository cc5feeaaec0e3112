#pragma once
// Owning pointers for the Recast/Detour objects that come from their own alloc/free functions.
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

namespace Engine::Navigation {

template <class T, void (*Free)(T*)>
struct DetourDeleter {
    void operator()(T* p) const { Free(p); }
};

using NavMeshPtr = std::unique_ptr<dtNavMesh, DetourDeleter<dtNavMesh, dtFreeNavMesh>>;
using NavMeshQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourDeleter<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using TileCachePtr = std::unique_ptr<dtTileCache, DetourDeleter<dtTileCache, dtFreeTileCache>>;

}  // namespace Engine::Navigation
