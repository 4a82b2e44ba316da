#pragma once
// Camera-facing and stretched quads in world space, for particle systems (rain, sparks, smoke,
// dust) and anything else made of many small sprites.
//
// The hook: the render module clears the batch at the start of the Render phase (Order -1000);
// producers fill it each frame during the Render phase with an Order between -1000 and 0 (or
// earlier in the frame, after the clear of the previous frame has been drawn: simplest is the
// Render phase). The desktop renderer draws every group in the transparent pass of each camera
// whose culling mask has the group's layer: depth-tested against the scene, not writing depth,
// groups sorted back to front with the transparent meshes by their centre. Headless runs only
// clear it.
//
// A sprite with a zero `stretch` faces the camera, turned by `rotation` degrees about the view
// direction; a sprite with a stretch (a velocity times a length scale, in world units) lies
// along it, `size.x` wide, and reaches from `position - stretch` to `position` plus half of
// `size.y` at either end (rain streaks, sparks).
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"

namespace engine {

enum class SpriteBlend { Alpha, Additive };

struct WorldSprite {
    Vector3 position;
    Vector2 size{1, 1};
    float rotation = 0.0f;
    Color color = Color::White();
    Vector3 stretch;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
};

struct WorldSpriteGroup {
    std::shared_ptr<const Texture> texture;  // null draws a soft round dot
    SpriteBlend blend = SpriteBlend::Alpha;
    int layer = 0;
    std::vector<WorldSprite> sprites;
    Vector3 Centre() const;
};

class WorldSpriteBatch {
public:
    static WorldSpriteBatch& Current();

    void Clear() { groups_.clear(); }
    // Adds sprites; consecutive additions with the same texture, blend and layer share a group.
    void Add(const std::shared_ptr<const Texture>& texture, SpriteBlend blend, int layer, const WorldSprite* sprites,
             std::size_t count);
    void Add(const std::shared_ptr<const Texture>& texture, SpriteBlend blend, int layer, const WorldSprite& sprite) {
        Add(texture, blend, layer, &sprite, 1);
    }
    const std::vector<WorldSpriteGroup>& groups() const { return groups_; }

private:
    std::vector<WorldSpriteGroup> groups_;
};

}  // namespace engine
