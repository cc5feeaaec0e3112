/*
 * Encodes the caller's RGBA pixels as a PNG file. Write checks the input, points a table at the
 * rows, opens the file and deletes it again after a failure, while WriteRows makes the libpng
 * calls. The pixels are not copied into the table, so the buffer must stay valid until Write
 * returns.
 */
#include "PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <png.h>

namespace Gaolkeeper {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors through longjmp; this keeps the setjmp frame free of C++ objects with
// destructors, which a longjmp would skip.
bool WriteRows(std::FILE* out, int width, int height, png_bytep* rows, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null `info` covers both failed allocations, and the destroy call accepts a null `png`.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // Returns 0 when first reached and nonzero when libpng jumps back with an error, so it must
    // precede the calls that can fail.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed to encode the image";
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are written once; fast compression keeps --screenshot quick on large frames.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string PngWriter::Write(const std::filesystem::path& file, int width, int height,
                             const std::uint8_t* rgba, std::size_t stride) {
    if (width <= 0 || height <= 0 || !rgba) return "cannot write " + file.string() + ": empty image";
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // Rows start `stride` bytes apart, which may exceed width * 4 when rows are padded.
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = const_cast<png_bytep>(rgba + y * stride);

    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);
    std::string error;
    bool ok = WriteRows(out.get(), width, height, rows.data(), error);
    // Buffered bytes may reach the system only at the flush, so a full disk can first show here.
    if (ok && (std::fflush(out.get()) != 0 || std::ferror(out.get()))) {
        ok = false;
        error = std::strerror(errno);
    }
    // Closed before the removal, which some platforms refuse for an open file.
    out.reset();
    if (ok) return {};
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return "cannot write " + file.string() + ": " + error;
}

}  // namespace Gaolkeeper
