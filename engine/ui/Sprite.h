#pragma once
// A picture for UI images: a region of a texture, its size in pixels and, for nine-slicing,
// the border that keeps its size while the middle stretches.
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    Vector2 size{1, 1};  // pixels
    // Left, bottom, right and top border in pixels (all 0: no slicing).
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

}  // namespace engine
