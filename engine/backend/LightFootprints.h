#pragma once
// Where on the screen each of a camera's point and spot lights can light anything: the pixel
// rectangle around its reach (the sphere of its range, narrowed to the cone of a spot). A surface
// that spans much of the screen is then shaded in pieces, each with only the lights whose
// rectangles cover it; outside its reach a light adds exactly nothing, so the picture is the one
// a single draw with every light would give. Plain geometry: no GL.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backend/ConeReach.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Bounds.h"

namespace engine {

// Pixels [x0, x1) × [y0, y1), the origin at the bottom-left, as glScissor takes them.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    PixelRect Intersect(const PixelRect& o) const;
    bool Contains(const PixelRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool operator==(const PixelRect& o) const = default;
};

// A piece of a draw and the lights that shade it (bit i: the camera's local light i).
struct LitPiece {
    PixelRect rect;
    std::uint32_t lights = 0;
};

class LightFootprints {
public:
    // The world box a light can light: a point light's sphere of `range` around `position`; for
    // a spot (`spotAngle` the cone's full angle in degrees, below 180), the part of that sphere
    // inside the cone around `forward` (unit length).
    static Bounds Reach(const Vector3& position, float range);
    static Bounds Reach(const Vector3& position, const Vector3& forward, float range, float spotAngle);

    // A camera's frame of `width` × `height` pixels; forgets the lights added before.
    void Begin(const Matrix4x4& viewProjection, int width, int height);
    // Adds the next light by the world box it reaches and, for a spot, the solid of its cone;
    // returns its index (a bit of the masks below: at most 32 lights).
    int AddLight(const Bounds& reach, std::optional<ConeReach> cone = std::nullopt);
    const Bounds& reach(int light) const { return reach_[static_cast<std::size_t>(light)]; }

    // The pixels a world box can cover: a rectangle holding every pixel whose centre sees a
    // point of the box (with a pixel to spare), clipped to the screen; empty when the box is
    // wholly behind the camera or off the screen.
    PixelRect Project(const Bounds& world) const;
    const PixelRect& screen() const { return screen_; }
    int lightCount() const { return static_cast<int>(reach_.size()); }

    // Cuts the pixels that a world box (a surface's bounds) covers into pieces that do not
    // overlap and together cover them, each with the lights of `mask` that can light a part of
    // the box seen there. Cuts fall only along the edges of where the lights reach into the box,
    // and only where the shading they save is worth the draw call they add. Nothing when the box
    // covers no pixel.
    void Split(const Bounds& world, std::uint32_t mask, std::vector<LitPiece>& out);

private:
    void Cut(const PixelRect& rect, std::uint32_t lights, std::vector<LitPiece>& out) const;

    Matrix4x4 viewProjection_;
    PixelRect screen_;
    std::vector<Bounds> reach_;
    std::vector<std::optional<ConeReach>> cones_;
    // For the box being split: where each light reaches into it, on the screen.
    std::vector<PixelRect> footprints_;
};

}  // namespace engine
