#pragma once
// The garage's screens over the bike on its stand: the tab buttons down the left edge (resting at
// x 124 from it, where the garage's tab moves put them), the bike's info panel on the right, the
// strip of slots along the bottom, the buy and start buttons at the bottom right (resting at
// x -306 from the right edge, where the garage slides them in), and the upgrade panel's three
// upgrade buttons. The sub-panels (paint, decals, gloves and characters) share the strip and a
// row of buy or select buttons.
#include "game/resources/MenuLayout.h"

namespace game::GarageLayout {

using Placement = MenuLayout::Placement;

// Tab buttons: centred on x 124 from the left edge, from this y down in steps.
inline constexpr engine::Vector2 kTabSize{200, 58};
inline constexpr float kTabX = 124.0f;
inline constexpr float kFirstTabY = 150.0f;
inline constexpr float kTabStep = -68.0f;

inline constexpr Placement kInfoPanel{{1, 0.5f}, {1, 0.5f}, {-26, 60}, {330, 300}};
inline constexpr Placement kInfoTitle{{0.5f, 1}, {0.5f, 1}, {0, -16}, {300, 40}};
// The three stat rows (power, handling, braking): label, bar, value.
inline constexpr float kStatFirstY = -84.0f;
inline constexpr float kStatStep = -62.0f;
inline constexpr Placement kStatLabel{{0, 1}, {0, 0.5f}, {20, 0}, {140, 28}};
inline constexpr Placement kStatValue{{1, 1}, {1, 0.5f}, {-20, 0}, {80, 28}};
inline constexpr Placement kStatBar{{0.5f, 1}, {0.5f, 0.5f}, {0, -24}, {290, 10}};

// Left of the middle, clear of the buy and start buttons at any width.
inline constexpr Placement kSlotHolder{{0.5f, 0}, {0.5f, 0}, {-170, 20}, {540, 110}};
inline constexpr int kSlotCount = 5;
inline constexpr engine::Vector2 kSlot{92, 84};
inline constexpr float kSlotStep = 104.0f;

// Centred on x -306 from the right edge.
inline constexpr Placement kBuyButton{{1, 0}, {0.5f, 0}, {-306, 28}, {240, 76}};
inline constexpr Placement kStartButton{{1, 0}, {0.5f, 0}, {-306, 28}, {240, 76}};

inline constexpr Placement kUpgradePanel{{1, 0.5f}, {1, 0.5f}, {-26, 40}, {330, 320}};
inline constexpr engine::Vector2 kUpgradeButton{300, 80};
inline constexpr float kFirstUpgradeY = 70.0f;
inline constexpr float kUpgradeStep = -92.0f;

inline constexpr Placement kSubSlotHolder{{0.5f, 0}, {0.5f, 0}, {0, 112}, {540, 110}};
inline constexpr Placement kBuySelectButton{{0.5f, 0}, {0.5f, 0}, {0, 24}, {240, 70}};

inline constexpr engine::Color kTabColour = engine::Color::Hex(0x263149, 0.96f);
inline constexpr engine::Color kSlotColour = engine::Color::Hex(0x1d2638, 0.96f);
inline constexpr engine::Color kStatBarColour = engine::Color::Hex(0xffb52e);
// The colours a sub-panel's swatches show until its manager draws them.
inline constexpr engine::Color kSwatchColours[kSlotCount] = {
    engine::Color::Hex(0xd63a3a), engine::Color::Hex(0x2f7de1), engine::Color::Hex(0xffb52e),
    engine::Color::Hex(0x2fb36b), engine::Color::Hex(0xf4f6fb)};

}  // namespace game::GarageLayout
