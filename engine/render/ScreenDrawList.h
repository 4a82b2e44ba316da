#pragma once
// What is drawn over the 3D scene in screen space this frame: the UI, the immediate-mode text
// overlay, particles inside canvases. Producers (the UI module) fill it during the Render phase
// with Order() below 0; the desktop renderer draws its batches in order, alpha-blended, without
// depth, after the 3D passes; headless runs just clear it.
//
// Screen coordinates are pixels of the window's drawable area, origin at the bottom-left corner,
// y up (the same space as Input's pointer positions).
//
// A batch may carry an effect that changes its pixels after texturing and colouring: first
// turned towards their grey (luminance 0.299 r + 0.587 g + 0.114 b) by `greyscale`, then lit by
// a band of shine. The band is a strip of the screen: the pixels p whose distance
// d = |dot(p, shineNormal) - shineOffset| is below `shineHalfWidth` gain
// shineColor.rgb × shineColor.a × (1 - smoothstep(0, shineHalfWidth, d)), so the light is
// strongest on the band's middle line and fades out towards its edges; alpha is left as it is.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

struct ScreenVertex {
    Vector2 position;  // pixels, bottom-left origin
    Vector2 uv;        // texture coordinates, (0,0) bottom-left of the texture
    Color color;       // multiplies the texture
};

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, bottom-left origin
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenEffect {
    float greyscale = 0.0f;  // 0 leaves the colours, 1 is fully grey
    bool shine = false;
    Vector2 shineNormal{1.0f, 0.0f};  // unit length: the direction the band sweeps in
    float shineOffset = 0.0f;         // pixels along the normal to the band's middle line
    float shineHalfWidth = 1.0f;      // pixels, above 0
    Color shineColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool changesPixels() const { return greyscale > 0.0f || (shine && shineColor.a > 0.0f); }
    bool operator==(const ScreenEffect&) const = default;
};

struct ScreenBatch {
    std::shared_ptr<const Texture> texture;  // null draws as white
    std::vector<ScreenVertex> vertices;      // triangles, three vertices each
    bool clip = false;                       // draw only inside clipRect
    ScreenRect clipRect;
    ScreenEffect effect;
};

class ScreenDrawList {
public:
    // The list of the frame being drawn.
    static ScreenDrawList& Current();

    void Clear() { batches_.clear(); }
    // Adds a triangle list; consecutive additions with the same texture, clip and effect share
    // a batch.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, const ScreenVertex* vertices, std::size_t count,
                      const ScreenRect* clip = nullptr, const ScreenEffect* effect = nullptr);
    // Adds a quad from four corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                 const Color& color, const ScreenRect* clip = nullptr);
    const std::vector<ScreenBatch>& batches() const { return batches_; }

    // Size of the screen the list is laid out for (the window's drawable size; headless runs
    // use the configured screen size).
    static inline int screenWidth = 1280;
    static inline int screenHeight = 720;

private:
    std::vector<ScreenBatch> batches_;
};

}  // namespace engine
