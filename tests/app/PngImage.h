#pragma once
// A PNG file read back as 8-bit RGBA, for checking what the program drew.
#include <cstdint>
#include <string>
#include <vector>

#include <png.h>

namespace GaolkeeperTest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows of RGBA, no padding

    /// Reads `file`; false (and an empty image) when it is not a readable PNG.
    bool Read(const std::string& file) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
            pixels.clear();
            return false;
        }
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        return true;
    }

    Rgba At(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace GaolkeeperTest
