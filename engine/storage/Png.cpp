/*
 * Converts between PNG bytes in memory and 8-bit RGBA pixels whose first row is the bottom of the
 * picture. Decoding goes through libpng's simplified image API, encoding through its row-by-row
 * writer, and both flip the row order on the way. Failures come back as an empty optional, with
 * the reason put in `why` when the caller passed one.
 */
#include "engine/storage/Png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace engine {

namespace {

void SetWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

// libpng calls this with each run of output bytes; the io pointer is the string given to
// png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// A null flush callback would make libpng use its default one, which takes the io pointer for a
// FILE*.
void NoFlush(png_structp) {}

}  // namespace

std::optional<PngImage> Png::Decode(std::string_view bytes, int maxSide, std::string* why) {
    if (bytes.empty()) {
        SetWhy(why, "no bytes");
        return std::nullopt;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetWhy(why, image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    // Only the header has been read so far, so an oversized picture is turned away before its
    // pixel buffer is allocated.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
        image.height > static_cast<png_uint_32>(maxSide)) {
        SetWhy(why, std::to_string(image.width) + " x " + std::to_string(image.height) + " is larger than " +
                        std::to_string(maxSide) + " x " + std::to_string(maxSide));
        png_image_free(&image);
        return std::nullopt;
    }
    // Has to be set before the size and stride macros, which compute from it: 3 x 2 pixels give a
    // stride of 12 and 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    PngImage picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    // A negative stride fills the buffer from its last row up: the file's top row lands last.
    const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), -stride, nullptr)) {
        SetWhy(why, image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    png_image_free(&image);
    return picture;
}

std::optional<std::string> Png::Encode(int width, int height, const std::vector<std::uint8_t>& rgba, Alpha alpha,
                                       std::string* why) {
    // Widened before multiplying, so the product is not computed in int. A longer buffer is
    // accepted and its excess ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        SetWhy(why, "no pixels to write");
        return std::nullopt;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        SetWhy(why, "cannot start the PNG writer");
        return std::nullopt;
    }
    // Made before setjmp: a PNG error jumps back here, past nothing that needs destroying.
    const std::size_t stride = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> row(stride);
    std::string out;
    // An error in any libpng call below lands here with a nonzero result, and the partial output
    // is dropped.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        SetWhy(why, "the PNG writer failed");
        return std::nullopt;
    }
    png_set_write_fn(png, &out, &AppendBytes, &NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = height - 1; y >= 0; --y) {
        // The file runs top to bottom; the pixels bottom to top.
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride), stride, row.begin());
        // Changes the alpha bytes (3, 7, 11...) of the row copy only; the caller's pixels stay as
        // they are.
        if (alpha == Alpha::Opaque) {
            for (std::size_t x = 3; x < row.size(); x += 4) row[x] = 255;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace engine
