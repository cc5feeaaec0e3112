#pragma once
// The pieces the tile cache calls back into while it stores tile layers and builds polygons.
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace Engine::Navigation {

/// Layers are rasterised with area + 1, so that 0 stays "nothing walkable".
inline constexpr unsigned char RasterArea(int area) {
    return static_cast<unsigned char>(area + 1);
}

/// Keeps tile layers as they are: a 100 x 100 floor's layers take a few megabytes, and skipping
/// compression keeps an obstacle's tile rebuild cheap.
class PlainLayerCodec final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

/// Gives each polygon its floor piece's area and the flag bit 1 << area, so that an area mask is a
/// query filter's include flags (a polygon with no flag would fail every filter).
class AreaFlagsProcess final : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

/// A bump allocator for the scratch memory of one tile build: the tile cache resets it before
/// every tile, so a build allocates from one block instead of calling malloc for every buffer.
class TileScratchAllocator final : public dtTileCacheAlloc {
public:
    ~TileScratchAllocator() override;
    void reset() override;
    void* alloc(const size_t size) override;
    void free(void* ptr) override;

private:
    unsigned char* _block = nullptr;
    size_t _capacity = 0;
    size_t _top = 0;
    size_t _wanted = 256 * 1024;
};

}  // namespace Engine::Navigation
