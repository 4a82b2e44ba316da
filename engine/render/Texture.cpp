/*
 * Stores RGBA pixels, and for painted textures puts off making them until they are needed. Pixel
 * access goes through Paint, which runs the queued painters in order. Writing pixels leaves the
 * version alone; Apply is what raises it.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {
// Adding 0.5 before the cut rounds to the nearest byte: 0.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

// Sizes below 1 become 1, so there is always a pixel to read. width_ and height_ are declared
// before pixels_ and are therefore set when its size is worked out.
Texture::Texture(int width, int height, std::string name)
    : width_(std::max(1, width)), height_(std::max(1, height)), name_(std::move(name)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 255) {}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::string name, Painter paint) {
    auto t = std::make_shared<Texture>(width, height, std::move(name));
    if (paint) {
        // The blank pixels are made with the painting, not now.
        t->pixels_.clear();
        // clear alone keeps the capacity, so this asks for the memory back.
        t->pixels_.shrink_to_fit();
        t->painters_.push_back(std::move(paint));
    }
    return t;
}

void Texture::ThenPaint(Painter paint) {
    if (!paint) return;
    if (painters_.empty()) {
        // The version is not raised here, so a texture already uploaded shows the change only
        // after an Apply.
        paint(*this);
    } else {
        painters_.push_back(std::move(paint));
    }
}

void Texture::RunPainters() const {
    // Taken first: the painters read and write pixels through the same calls that paint.
    std::vector<Painter> due;
    due.swap(painters_);
    // The first painter starts from the same opaque white as a texture made directly.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 255);
    auto* self = const_cast<Texture*>(this);
    const std::uint64_t version = version_;
    for (const Painter& paint : due) paint(*self);
    // Undoes any Apply the painters called, so that painting does not count as a change.
    self->version_ = version;
}

void Texture::SetPixel32(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // Writes outside the texture are dropped before they can start the painting; GetPixel instead
    // reads the nearest edge pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Paint();
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
    pixels_[i] = r;
    pixels_[i + 1] = g;
    pixels_[i + 2] = b;
    pixels_[i + 3] = a;
}

void Texture::SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)); }

Color Texture::GetPixel(int x, int y) const {
    Paint();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

std::shared_ptr<Texture> Texture::White() {
    // One object serves all callers, so writing to it would change everything drawn with it.
    static const std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, "white");
    return white;
}

}  // namespace engine
