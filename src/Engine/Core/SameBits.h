#pragma once
// Whether two plain values hold the very same bits. Caches of placements and steering use it to stand
// when a value is set again to what it already is: a signed zero or a NaN counts as stored, not as it
// compares.
#include <cstring>
#include <type_traits>

namespace Engine {

template <typename T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>, "compares the stored bytes");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace Engine
