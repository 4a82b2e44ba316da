#pragma once
// Where the revive offer's panel and the toasts sit on the ride's 1280 x 720 layout (see
// HudLayout), and the offer's colours.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/resources/HudLayout.h"

namespace game::ReviveLayout {

using Placement = HudLayout::Placement;

// Above the display and its countdown, below the results; the toasts above everything.
inline constexpr int kReviveSortingOrder = 35;
inline constexpr int kToastSortingOrder = 60;

// --- the card ----------------------------------------------------------------------------------------
inline constexpr engine::Vector2 kCard{600, 470};
inline constexpr Placement kTitle{{0.5f, 1}, {0.5f, 1}, {0, -24}, {540, 56}};
// The look: a badge with an icon on it, time up or crashed, and the crash's caption under it.
inline constexpr Placement kBadge{{0.5f, 1}, {0.5f, 0.5f}, {0, -150}, {124, 124}};
inline constexpr Placement kIcon{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64}};
inline constexpr Placement kBones{{0.5f, 1}, {0.5f, 1}, {0, -222}, {540, 34}};
// The career level, top left; the countdown ring with its seconds, top right.
inline constexpr Placement kLevelInfo{{0, 1}, {0, 1}, {26, -26}, {120, 56}};
inline constexpr Placement kLevelLabel{{0.5f, 1}, {0.5f, 1}, {0, 0}, {120, 22}};
inline constexpr Placement kLevelValue{{0.5f, 0}, {0.5f, 0}, {0, 0}, {120, 34}};
inline constexpr Placement kTimerRing{{1, 1}, {1, 1}, {-26, -26}, {72, 72}};
inline constexpr Placement kTimerText{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72}};
// The price over the cash button, the three answers, the notice of too little cash.
inline constexpr Placement kPrice{{0.5f, 0}, {0.5f, 0}, {-150, 178}, {260, 34}};
inline constexpr Placement kCashButton{{0.5f, 0}, {0.5f, 0}, {-150, 112}, {260, 60}};
inline constexpr Placement kAdButton{{0.5f, 0}, {0.5f, 0}, {150, 112}, {260, 60}};
inline constexpr Placement kNoButton{{0.5f, 0}, {0.5f, 0}, {-70, 32}, {220, 52}};
inline constexpr Placement kSkipButton{{0.5f, 0}, {0.5f, 0}, {150, 32}, {140, 52}};
inline constexpr Placement kNotEnoughCash{{0.5f, 0}, {0.5f, 0}, {-150, 218}, {300, 30}};
// The gold badge under the level (shown from five gold on).
inline constexpr Placement kGoldBadge{{0, 1}, {0, 1}, {70, -90}, {32, 32}};

// Seconds the offer stays open.
inline constexpr float kOfferSeconds = 7.0f;

inline constexpr int kTimerFontSize = 30;
inline constexpr int kBonesFontSize = 24;
inline constexpr int kPriceFontSize = 26;
inline constexpr int kNoticeFontSize = 18;

inline constexpr engine::Color kTimeUpBadge = engine::Color::Hex(0xffb52e);
inline constexpr engine::Color kCrashBadge = engine::Color::Hex(0xe5384d);
inline constexpr engine::Color kTimerRingColour = engine::Color::Hex(0x37c46b);
inline constexpr engine::Color kWarning = engine::Color::Hex(0xff6b5a);
inline constexpr engine::Color kGold = engine::Color::Hex(0xffd24a);
inline constexpr engine::Color kAdButtonColour = engine::Color::Hex(0x2f6bd8);

}  // namespace game::ReviveLayout
