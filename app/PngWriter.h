#pragma once
// Writes an 8-bit RGBA image to a PNG file (libpng).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Gaolkeeper {

class PngWriter {
public:
    /// Rows of `width` RGBA pixels, `stride` bytes apart. Returns an empty string on success, else
    /// a message naming the file. A failed write leaves no partial file behind.
    static std::string Write(const std::filesystem::path& file, int width, int height,
                             const std::uint8_t* rgba, std::size_t stride);
};

}  // namespace Gaolkeeper
