/*
 * Gathers the frame's screen-space triangles into batches, in the order they arrive; quads take
 * the same path as two triangles.
 */
#include "engine/render/ScreenDrawList.h"

namespace engine {

ScreenDrawList& ScreenDrawList::Current() {
    static ScreenDrawList list;
    return list;
}

void ScreenDrawList::AddTriangles(const std::shared_ptr<const Texture>& texture, const ScreenVertex* vertices,
                                  std::size_t count, const ScreenRect* clip, const ScreenEffect* effect) {
    const bool clipped = clip != nullptr;
    // An effect that changes no pixel batches with plain drawing.
    static const ScreenEffect kNone{};
    const ScreenEffect& fx = effect != nullptr && effect->changesPixels() ? *effect : kNone;
    auto same = [&](const ScreenBatch& b) {
        if (b.texture != texture || b.clip != clipped || !(b.effect == fx)) return false;
        // The rectangle is compared only when clipping, because clip is null otherwise.
        return !clipped || b.clipRect == *clip;
    };
    // Only the last batch is a candidate: joining an earlier one would put these triangles beneath
    // whatever was added in between.
    if (batches_.empty() || !same(batches_.back())) {
        ScreenBatch b;
        b.texture = texture;
        b.clip = clipped;
        if (clipped) b.clipRect = *clip;
        b.effect = fx;
        batches_.push_back(std::move(b));
    }
    auto& v = batches_.back().vertices;
    // The count should be a multiple of three, since a partial triangle would shift the ones
    // appended to the same batch later.
    v.insert(v.end(), vertices, vertices + count);
}

void ScreenDrawList::AddQuad(const std::shared_ptr<const Texture>& texture, const Vector2 (&corners)[4],
                             const Vector2 (&uvs)[4], const Color& color, const ScreenRect* clip) {
    // Triangles 0-1-2 and 0-2-3 share the diagonal from bottom-left to top-right.
    const ScreenVertex v[6] = {{corners[0], uvs[0], color}, {corners[1], uvs[1], color}, {corners[2], uvs[2], color},
                               {corners[0], uvs[0], color}, {corners[2], uvs[2], color}, {corners[3], uvs[3], color}};
    AddTriangles(texture, v, 6, clip);
}

}  // namespace engine
