#pragma once
// The selection screens: the mode cards and the time-of-day cards in a row across the middle of
// a shaded screen, the traffic direction's two cards on a panel over the time of day, and the
// relax mode's traffic density panel. Each card has a colour, a picture and two lines of text.
#include "engine/ui/Sprites.h"
#include "game/resources/MenuLayout.h"

namespace game::SelectionLayout {

using Placement = MenuLayout::Placement;

// A row of cards of one size, centred, this far apart (centre to centre).
struct CardRow {
    engine::Vector2 size;
    float step;
    float y;
};
inline constexpr CardRow kModeCards{{232, 316}, 252.0f, -12.0f};
inline constexpr CardRow kTimeCards{{276, 316}, 300.0f, -12.0f};
inline constexpr CardRow kWayCards{{262, 300}, 290.0f, -36.0f};

// One card's look.
struct CardLook {
    engine::Color band;
    engine::Color bandTop;
    engine::SpriteId picture;
    // A second picture beside the first (Count: none).
    engine::SpriteId secondPicture = engine::SpriteId::Count;
};
// Career, endless, time trial, relax.
inline constexpr CardLook kModeLooks[4] = {
    {engine::Color::Hex(0xff9f1c), engine::Color::Hex(0xffc65c), engine::SpriteId::IconStar},
    {engine::Color::Hex(0x2f7de1), engine::Color::Hex(0x62b0ff), engine::SpriteId::ArrowRight},
    {engine::Color::Hex(0xe0374f), engine::Color::Hex(0xff6b7f), engine::SpriteId::IconRestart},
    {engine::Color::Hex(0x2fb36b), engine::Color::Hex(0x6fe3a0), engine::SpriteId::IconPlay},
};
// Noon, evening, night.
inline constexpr CardLook kTimeLooks[3] = {
    {engine::Color::Hex(0x3fa9f5), engine::Color::Hex(0x9fd8ff), engine::SpriteId::Circle},
    {engine::Color::Hex(0xf26b38), engine::Color::Hex(0xffb07a), engine::SpriteId::RadialGlow},
    {engine::Color::Hex(0x3b3f9e), engine::Color::Hex(0x6e74d6), engine::SpriteId::Ring},
};
// One way (both lanes up), two way (one lane up, one down).
inline constexpr CardLook kWayLooks[2] = {
    {engine::Color::Hex(0x2fb36b), engine::Color::Hex(0x6fe3a0), engine::SpriteId::ArrowUp, engine::SpriteId::ArrowUp},
    {engine::Color::Hex(0xe0374f), engine::Color::Hex(0xff6b7f), engine::SpriteId::ArrowUp, engine::SpriteId::ArrowDown},
};

// The direction's panel (over the time of day) and its parts.
inline constexpr engine::Vector2 kWayPanel{700, 470};
inline constexpr Placement kWayHeader{{0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 50}};
inline constexpr Placement kPanelClose{{1, 1}, {0.5f, 0.5f}, {-10, -10}, {64, 64}};

// The traffic density panel of the relax mode.
inline constexpr engine::Vector2 kDensityPanel{560, 390};
inline constexpr Placement kDensityTitle{{0.5f, 1}, {0.5f, 1}, {0, -26}, {500, 44}};
inline constexpr Placement kDensityValue{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {300, 96}};
inline constexpr Placement kDensityTrack{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -36}, {440, 14}};
inline constexpr Placement kDensityHint{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -72}, {460, 26}};
inline constexpr Placement kDensityPlay{{0.5f, 0}, {0.5f, 0}, {0, 28}, {260, 70}};
inline constexpr int kDensityValueFontSize = 80;

}  // namespace game::SelectionLayout
