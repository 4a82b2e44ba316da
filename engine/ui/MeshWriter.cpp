/*
 * Moves a graphic's local vertices to the screen, multiplies in the inherited colour and hands
 * them to the draw list with the writer's clip and effect.
 */
#include "engine/ui/MeshWriter.h"

#include <cmath>

namespace engine {

ScreenVertex MeshWriter::ToScreen(const UIVertex& v) const {
    const Vector3 w = m_.MultiplyPoint3x4({v.position.x, v.position.y, 0.0f});
    return {{w.x, w.y}, v.uv, v.color * multiply_};
}

void MeshWriter::Add(const std::shared_ptr<const Texture>& texture, const UIVertex* vertices, std::size_t count) {
    // Clearing keeps the buffer's capacity, so later batches can reuse its memory.
    scratch_.clear();
    for (std::size_t i = 0; i < count; ++i) scratch_.push_back(ToScreen(vertices[i]));
    list_.AddTriangles(texture, scratch_.data(), scratch_.size(), clip_, effect_);
}

void MeshWriter::AddQuad(const std::shared_ptr<const Texture>& texture, Vector2 min, Vector2 max, Vector2 uvMin,
                         Vector2 uvMax, Color color, bool snap) {
    const UIVertex q[4] = {{min, uvMin, color},
                           {{min.x, max.y}, {uvMin.x, uvMax.y}, color},
                           {max, uvMax, color},
                           {{max.x, min.y}, {uvMax.x, uvMin.y}, color}};
    ScreenVertex s[4];
    for (int i = 0; i < 4; ++i) s[i] = ToScreen(q[i]);
    if (snap) {
        // All four corners move by the shift that rounds the first, so the quad keeps its size: a
        // corner at x 10.3 moves them all by -0.3.
        const Vector2 shift{std::round(s[0].position.x) - s[0].position.x, std::round(s[0].position.y) - s[0].position.y};
        for (ScreenVertex& v : s) v.position += shift;
    }
    const ScreenVertex tri[6] = {s[0], s[1], s[2], s[0], s[2], s[3]};
    list_.AddTriangles(texture, tri, 6, clip_, effect_);
}

}  // namespace engine
