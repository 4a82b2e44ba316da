// Feeds damaged and arbitrary bytes to the PNG decoder that downloaded and cached pictures go
// through. Half the inputs are taken as they are; the other half build a small picture with the
// encoder and then damage it (bytes changed, the end cut off), so that the fuzzer reaches deep
// into the decoder in a short run. A picture that decodes stays within the size cap and holds
// exactly its pixels; an undamaged one gives back what was encoded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Png.h"

namespace {

using engine::Png;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void CheckDecoded(std::string_view bytes) {
    const auto picture = Png::Decode(bytes);
    if (!picture) return;
    Check(picture->width >= 1 && picture->width <= Png::kMaxSide);
    Check(picture->height >= 1 && picture->height <= Png::kMaxSide);
    Check(picture->rgba.size() == static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 4u);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    if (data[0] % 2 == 0) {
        CheckDecoded(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        return 0;
    }
    // A picture of up to 16 x 16 pixels painted from the input, then damaged by the rest of it:
    // pairs of (where, what to flip) and a count of bytes cut off the end.
    const int width = 1 + data[1] % 16, height = 1 + data[2] % 16;
    const std::size_t cut = data[3] % 8 == 0 ? data[3] / 8 : 0;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    const std::size_t paintFrom = 4, paint = std::min<std::size_t>(size - paintFrom, 64);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = paint ? data[paintFrom + i % paint] : 0;
    std::string png = Png::Encode(width, height, pixels, Png::Alpha::Keep).value();

    bool damaged = cut > 0;
    for (std::size_t i = paintFrom + paint; i + 1 < size; i += 2) {
        const std::size_t at = data[i] % png.size();
        png[at] = static_cast<char>(png[at] ^ data[i + 1]);
        damaged = damaged || data[i + 1] != 0;
    }
    png.resize(png.size() - std::min(cut, png.size()));
    CheckDecoded(png);
    if (!damaged) {
        const auto picture = Png::Decode(png);
        Check(picture && picture->width == width && picture->height == height && picture->rgba == pixels);
    }
    return 0;
}
