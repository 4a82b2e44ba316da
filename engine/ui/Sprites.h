#pragma once
// The UI's pictures, all drawn in code (there are no image files): panels, shapes, gradients
// and icons, white so that an image's colour tints them, and the menus' card pictures in full
// colour (shown with a white image colour). Each is named once in the table in
// Sprites.cpp, drawn the first time it is asked for, and packed into a shared atlas, so that
// most of the UI draws from one texture. Plain images (no sprite) use the atlas's white block.
#include <memory>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class SpriteId {
    // Nine-sliced panels.
    RoundedPanel, RoundedPanelSmall, PanelOutline, Pill, SoftShadow,
    // Shapes and gradients.
    Circle, Ring, RingThick, RadialGlow, GradientVertical, GradientHorizontal,
    // Arrows.
    ArrowLeft, ArrowRight, ArrowUp, ArrowDown,
    // Icons.
    IconPause, IconPlay, IconHome, IconRestart, IconSettings, IconClose, IconCheck, IconStar, IconCoin,
    IconLock, IconCamera, IconSound, IconPlus, IconMinus,
    // Menu frames (nine-sliced) and marks (MenuIcons).
    CardFrame, CardGlow, SlotFrame, SlotSelected, BadgeDot, Ribbon, TickBadge, StarOutline, IconGold,
    // Swatches of the garage's paint, decal and glove slots.
    SwatchColor, SwatchDecal, SwatchGlove,
    // Full-colour card pictures (MenuPictures): each ride objective on a day and a dusk
    // backdrop, the ride modes, the times of day.
    ObjectiveDistanceDay, ObjectiveDistanceDusk, ObjectiveTimeDay, ObjectiveTimeDusk, ObjectiveOvertakesDay,
    ObjectiveOvertakesDusk, ObjectiveComboDay, ObjectiveComboDusk,
    ModeCareer, ModeEndless, ModeTimeTrial, ModeRelax,
    TimeNoon, TimeEvening, TimeNight,
    Count
};

class Sprites {
public:
    static std::shared_ptr<Sprite> Get(SpriteId id);
    // By table name; null when no sprite has that name.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    static std::string_view Name(SpriteId id);

    // A sprite of the whole of `texture` (a picture from outside, not in the atlas), as large
    // as the texture; null without a texture.
    static std::shared_ptr<Sprite> OfWholeTexture(std::shared_ptr<Texture> texture);

    // The atlas page that plain images sample, and the middle of its white block.
    static const std::shared_ptr<Texture>& WhiteTexture();
    static Vector2 WhiteUV();
    // Forgets every drawn sprite and the atlas.
    static void Reset();
};

}  // namespace engine
