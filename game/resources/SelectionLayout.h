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
// A card shows either a full-colour picture over its top (with a stripe of its colour under it),
// or a band of its colour with one or two white pictures in a ring.
struct CardLook {
    engine::Color band;
    engine::Color bandTop;
    engine::SpriteId picture;
    // A second white picture beside the first (Count: none).
    engine::SpriteId secondPicture = engine::SpriteId::Count;
    bool fullColour = false;
};
// Career, endless, time trial, relax.
inline constexpr CardLook kModeLooks[4] = {
    {engine::Color::Hex(0xff9f1c), engine::Color::Hex(0xffc65c), engine::SpriteId::ModeCareer, engine::SpriteId::Count, true},
    {engine::Color::Hex(0x2f7de1), engine::Color::Hex(0x62b0ff), engine::SpriteId::ModeEndless, engine::SpriteId::Count, true},
    {engine::Color::Hex(0xe0374f), engine::Color::Hex(0xff6b7f), engine::SpriteId::ModeTimeTrial, engine::SpriteId::Count, true},
    {engine::Color::Hex(0x2fb36b), engine::Color::Hex(0x6fe3a0), engine::SpriteId::ModeRelax, engine::SpriteId::Count, true},
};
// Noon, evening, night.
inline constexpr CardLook kTimeLooks[3] = {
    {engine::Color::Hex(0x3fa9f5), engine::Color::Hex(0x9fd8ff), engine::SpriteId::TimeNoon, engine::SpriteId::Count, true},
    {engine::Color::Hex(0xf26b38), engine::Color::Hex(0xffb07a), engine::SpriteId::TimeEvening, engine::SpriteId::Count, true},
    {engine::Color::Hex(0x5a5fd0), engine::Color::Hex(0x8e93ff), engine::SpriteId::TimeNight, engine::SpriteId::Count, true},
};
// One way (both lanes up), two way (one lane up, one down).
inline constexpr CardLook kWayLooks[2] = {
    {engine::Color::Hex(0x2fb36b), engine::Color::Hex(0x6fe3a0), engine::SpriteId::ArrowUp, engine::SpriteId::ArrowUp},
    {engine::Color::Hex(0xe0374f), engine::Color::Hex(0xff6b7f), engine::SpriteId::ArrowUp, engine::SpriteId::ArrowDown},
};
// A full-colour picture's inset from the card's edges, and the stripe under it.
inline constexpr float kPictureInset = 10.0f;
inline constexpr float kStripeHeight = 5.0f;

// The direction's panel (over the time of day) and its parts.
inline constexpr engine::Vector2 kWayPanel{700, 470};
inline constexpr Placement kWayHeader{{0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 50}};
inline constexpr Placement kPanelClose{{1, 1}, {0.5f, 0.5f}, {-10, -10}, {64, 64}};

// The traffic density panel of the relax mode.
inline constexpr engine::Vector2 kDensityPanel{560, 390};
inline constexpr Placement kDensityTitle{{0.5f, 1}, {0.5f, 1}, {0, -26}, {500, 44}};
inline constexpr Placement kDensityValue{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {300, 96}};
inline constexpr Placement kDensityTrack{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -36}, {440, 16}};
inline constexpr engine::Vector2 kDensityHandle{40, 40};
inline constexpr Placement kDensityHint{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -72}, {460, 26}};
inline constexpr Placement kDensityPlay{{0.5f, 0}, {0.5f, 0}, {0, 28}, {260, 70}};
inline constexpr int kDensityValueFontSize = 80;

}  // namespace game::SelectionLayout
