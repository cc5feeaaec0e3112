/*
 * Gives the tile cache its helpers: a codec that stores layers uncompressed, a step that turns
 * stored areas into mesh areas and flags, and a scratch allocator for tile builds. The allocator
 * hands out pieces of one block by moving an offset forward and takes them all back at reset. What
 * does not fit comes from the heap, and the block grows at the next reset.
 */
#include "Engine/Navigation/detail/TileCacheSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <DetourNavMeshBuilder.h>

namespace Engine::Navigation {

dtStatus PlainLayerCodec::compress(const unsigned char* buffer, const int bufferSize,
                                   unsigned char* compressed, const int maxCompressedSize,
                                   int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus PlainLayerCodec::decompress(const unsigned char* compressed, const int compressedSize,
                                     unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void AreaFlagsProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                               unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        // Layers store an area as its number plus one, 0 being unwalkable. A stored 3 becomes area
        // 2 with flag 4; the clamp to 15 keeps the flag within 16 bits.
        const int area = std::clamp(static_cast<int>(polyAreas[i]) - 1, 0, 15);
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = static_cast<unsigned short>(1u << area);
    }
}

TileScratchAllocator::~TileScratchAllocator() {
    std::free(_block);
}

void TileScratchAllocator::reset() {
    _top = 0;
    // Pieces of the old block have to be freed before this: once the block is replaced, `free`
    // would take them for heap pointers. If malloc fails, the capacity of 0 sends requests to the
    // heap and the next reset tries again.
    if (_wanted > _capacity) {
        std::free(_block);
        _block = static_cast<unsigned char*>(std::malloc(_wanted));
        _capacity = _block ? _wanted : 0;
    }
}

void* TileScratchAllocator::alloc(const size_t size) {
    // Rounds up to a multiple of 16 to keep the following piece aligned: 20 becomes 32.
    const size_t aligned = (size + 15) & ~size_t{15};
    if (_top + aligned > _capacity) {
        // The block is too small for this tile: serve from the heap now, and grow the block at
        // the next reset. A heap pointer is told apart from block memory in `free`.
        _wanted = std::max(_wanted, (_top + aligned) * 2);
        return std::malloc(size);
    }
    void* p = _block + _top;
    _top += aligned;
    return p;
}

void TileScratchAllocator::free(void* ptr) {
    const auto p = reinterpret_cast<std::uintptr_t>(ptr);
    const auto block = reinterpret_cast<std::uintptr_t>(_block);
    // Block memory is left alone until reset. The addresses are compared as integers because
    // ordering pointers to unrelated objects is unspecified.
    if (p && (p < block || p >= block + _capacity)) std::free(ptr);
}

}  // namespace Engine::Navigation
