#include "engine/backend/Screenshot.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        Log::Error("Screenshot '" + path + "' has no pixels to write");
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Log::Error("Cannot write the screenshot '" + path + "'");
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        Log::Error("Cannot start the PNG writer");
        return false;
    }
    // Made before setjmp: a PNG error jumps back here, past nothing that needs destroying.
    const std::size_t stride = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> row(stride);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::Error("Writing the screenshot '" + path + "' failed");
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = height - 1; y >= 0; --y) {
        // The file runs top to bottom; the pixels bottom to top. Alpha is written opaque: the
        // framebuffer's alpha is what blending left behind, not a picture's transparency.
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride), stride, row.begin());
        for (std::size_t x = 3; x < row.size(); x += 4) row[x] = 255;
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(file.get()) != 0) {
        Log::Error("Writing the screenshot '" + path + "' failed");
        return false;
    }
    return true;
}

}  // namespace engine
