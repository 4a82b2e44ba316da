#pragma once
// Writes pixels to a PNG file with libpng.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    // `rgba` holds width × height pixels, rows from the bottom up (as OpenGL reads them).
    // Returns false, with the reason logged, when the file cannot be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine
