#pragma once
// The white, tintable pictures of the menus, drawn in code for the sprite table: card and
// slot frames (nine-sliced), the glow behind a highlighted card, badges and marks, the gold
// icon and the paint, decal and glove swatches. Shades of white give them depth under an
// image's colour. Each painter gives the colour of the pixel centred at `p` of a picture of
// `size` pixels (origin bottom-left).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine::MenuIcons {

Color CardFrame(Vector2 p, Vector2 size);
Color CardGlow(Vector2 p, Vector2 size);
Color SlotFrame(Vector2 p, Vector2 size);
Color SlotSelected(Vector2 p, Vector2 size);
Color BadgeDot(Vector2 p, Vector2 size);
Color Ribbon(Vector2 p, Vector2 size);
Color TickBadge(Vector2 p, Vector2 size);
Color StarOutline(Vector2 p, Vector2 size);
Color Gold(Vector2 p, Vector2 size);
Color ColorSwatch(Vector2 p, Vector2 size);
Color DecalSwatch(Vector2 p, Vector2 size);
Color GloveSwatch(Vector2 p, Vector2 size);

}  // namespace engine::MenuIcons
