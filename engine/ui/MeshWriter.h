#pragma once
// Where a graphic puts its triangles when the UI is drawn: vertices in the graphic's local
// space go to the screen draw list, through the graphic's world matrix (screen pixels for a
// screen-space canvas), with the opacity of the canvas groups above it, the clip of the masks
// above it and the image effects (greyscale, shine) above it.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenDrawList.h"

namespace engine {

struct UIVertex {
    Vector2 position;  // local units
    Vector2 uv;
    Color color;
};

class MeshWriter {
public:
    MeshWriter(ScreenDrawList& list, const Matrix4x4& localToWorld, Color multiply, const ScreenRect* clip,
               const ScreenEffect* effect = nullptr)
        : list_(list), m_(localToWorld), multiply_(multiply), clip_(clip), effect_(effect) {}

    // Triangles, three vertices each.
    void Add(const std::shared_ptr<const Texture>& texture, const UIVertex* vertices, std::size_t count);
    // An axis-aligned quad in local space. With `snap` its corner lands on a whole pixel (text).
    void AddQuad(const std::shared_ptr<const Texture>& texture, Vector2 min, Vector2 max, Vector2 uvMin,
                 Vector2 uvMax, Color color, bool snap = false);

private:
    ScreenVertex ToScreen(const UIVertex& v) const;
    ScreenDrawList& list_;
    Matrix4x4 m_;
    Color multiply_;
    const ScreenRect* clip_;
    const ScreenEffect* effect_;
    std::vector<ScreenVertex> scratch_;
};

}  // namespace engine
