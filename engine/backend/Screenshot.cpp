/*
 * Encodes the pixels in memory first and opens the file only when that worked, so a failed encode
 * leaves an existing file at the path untouched.
 */
#include "engine/backend/Screenshot.h"

#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Png.h"

namespace engine {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Alpha is written opaque: the framebuffer's alpha is what blending left behind, not a
    // picture's transparency.
    std::string why;
    const std::optional<std::string> png = Png::Encode(width, height, rgba, Png::Alpha::Opaque, &why);
    if (!png) {
        Log::Error("Screenshot '" + path + "': " + why);
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Log::Error("Cannot write the screenshot '" + path + "'");
        return false;
    }
    // fwrite may only fill the stream's buffer, so a full disk can show up first in the flush; the
    // deleter drops whatever fclose returns.
    if (std::fwrite(png->data(), 1, png->size(), file.get()) != png->size() || std::fflush(file.get()) != 0) {
        Log::Error("Writing the screenshot '" + path + "' failed");
        return false;
    }
    return true;
}

}  // namespace engine
