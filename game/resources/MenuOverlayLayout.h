#pragma once
// The menu's overlays: the settings and daily bonus frames (a shaded screen with a panel), the
// cover that hides the menu while it starts, the purchase animation's banner, the reward
// fly-ins' particles and the transition overlay that opens on the menu.
#include "game/resources/MenuLayout.h"

namespace game::MenuOverlayLayout {

using Placement = MenuLayout::Placement;

inline constexpr engine::Vector2 kSettingsPanel{860, 560};
inline constexpr Placement kSettingsHeader{{0.5f, 1}, {0.5f, 1}, {0, -22}, {700, 54}};
inline constexpr Placement kSettingsRows{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {780, 400}};

// The daily bonus: seven days in a row.
inline constexpr Placement kDailyHeader{{0.5f, 1}, {0.5f, 1}, {0, -22}, {640, 66}};
inline constexpr int kDailySlots = 7;
inline constexpr engine::Vector2 kDailySlot{132, 200};
inline constexpr float kDailyStep = 146.0f;
inline constexpr Placement kDailyDay{{0.5f, 1}, {0.5f, 1}, {0, -12}, {120, 30}};
inline constexpr Placement kDailyIcon{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {60, 60}};
inline constexpr Placement kDailyAmount{{0.5f, 0}, {0.5f, 0}, {0, 14}, {120, 30}};

inline constexpr Placement kBuyBanner{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {560, 110}};

// Coins and stars flying off the pressed button.
inline constexpr engine::Vector2 kParticles{80, 80};
inline constexpr int kParticleBurst = 26;
inline constexpr float kParticleSize = 34.0f;
// The fly-in's clip: as long as the fly-in holds the blocker.
inline constexpr float kFlyInSeconds = 2.5f;

// The transition overlay: two black halves, two bands of colour and the title.
inline constexpr engine::Vector2 kHalfSize{700, 900};
inline constexpr float kHalfX = 350.0f;
inline constexpr engine::Vector2 kBandSize{1600, 180};
inline constexpr float kBandY = 250.0f;
inline constexpr Placement kTransitionTitle{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {900, 150}};
inline constexpr int kFlareCount = 3;
inline constexpr engine::Vector2 kFlareSize{520, 8};
inline constexpr float kFlareY = 170.0f;
inline constexpr float kFlareStep = 18.0f;
// The overlay opens this long after it has come up with the menu.
inline constexpr float kTransitionOpensAfter = 1.2f;
// ... and goes this long after it opened (its panels are out of sight by then).
inline constexpr float kTransitionGoneAfter = 0.6f;
inline constexpr engine::Color kHalfColour = engine::Color::Hex(0x05070b);
inline constexpr engine::Color kBandColour = engine::Color::Hex(0xffb52e);
inline constexpr engine::Color kFlareColour = engine::Color::Hex(0xfff2cc, 0.9f);
inline constexpr int kTransitionTitleFontSize = 112;

}  // namespace game::MenuOverlayLayout
