/*
 * Collects world-space sprites into groups in one shared batch, opening a new group only when
 * texture, blend or layer differs from the last group's.
 */
#include "engine/render/WorldSpriteBatch.h"

namespace engine {

Vector3 WorldSpriteGroup::Centre() const {
    if (sprites.empty()) return {};
    Vector3 sum;
    for (const WorldSprite& s : sprites) sum += s.position;
    return sum / static_cast<float>(sprites.size());
}

WorldSpriteBatch& WorldSpriteBatch::Current() {
    static WorldSpriteBatch batch;
    return batch;
}

void WorldSpriteBatch::Add(const std::shared_ptr<const Texture>& texture, SpriteBlend blend, int layer,
                           const WorldSprite* sprites, std::size_t count) {
    if (count == 0) return;
    // Only the last group is compared, so additions A, B, A make three groups and the order of
    // submission is kept.
    if (groups_.empty() || groups_.back().texture != texture || groups_.back().blend != blend ||
        groups_.back().layer != layer) {
        groups_.push_back({texture, blend, layer, {}});
    }
    auto& v = groups_.back().sprites;
    v.insert(v.end(), sprites, sprites + count);
}

}  // namespace engine
