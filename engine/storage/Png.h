#pragma once
// PNG images in memory, with libpng: the one encoder (screenshots, cached pictures) and a
// decoder for pictures from outside (downloads, cache files), which takes any PNG that libpng
// reads and gives 8-bit RGBA. Pixel rows run bottom to top, as textures hold them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width × height × 4 bytes, rows bottom to top
};

class Png {
public:
    // The longest side a decoded picture may have: larger ones are refused before their pixels
    // are read (a 2048 × 2048 picture takes 16 MiB).
    static constexpr int kMaxSide = 2048;

    // The picture in `bytes`, or nothing (with `why` set when given) when they are not a whole
    // PNG that libpng reads, or a side is longer than `maxSide`.
    static std::optional<PngImage> Decode(std::string_view bytes, int maxSide = kMaxSide, std::string* why = nullptr);

    enum class Alpha {
        Keep,    // as the pixels hold it
        Opaque,  // written as 255 (a framebuffer's alpha is what blending left, not transparency)
    };
    // `rgba` holds width × height pixels, rows bottom to top. Nothing (with `why` set when given)
    // when there are no such pixels or libpng fails.
    static std::optional<std::string> Encode(int width, int height, const std::vector<std::uint8_t>& rgba,
                                             Alpha alpha, std::string* why = nullptr);
};

}  // namespace engine
