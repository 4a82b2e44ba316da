#pragma once
// What the menu's screens share: the canvases' order, the palette, the text sizes and the pieces
// every screen has (the back button, the header, the cash and gold pills of the top bar). Units
// are those of the 1280 x 720 layout the canvas scaler fits to the window (width and height
// matched half and half), so a 4:3 window sees about 1108 x 831 of them: everything a screen
// centres stays within 540 of the middle, and the rest is anchored to its edge or corner.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/resources/HudLayout.h"

namespace game::MenuLayout {

using Placement = HudLayout::Placement;

// --- canvases ------------------------------------------------------------------------------------
inline constexpr int kScreensSortingOrder = 10;
inline constexpr int kOverlaySortingOrder = 30;
inline constexpr int kToastSortingOrder = 40;
inline constexpr int kTransitionSortingOrder = 60;

// --- palette ---------------------------------------------------------------------------------------
inline constexpr engine::Color kPanel = engine::Color::Hex(0x121826, 0.94f);
inline constexpr engine::Color kPanelOpaque = engine::Color::Hex(0x121826);
inline constexpr engine::Color kPanelRaised = engine::Color::Hex(0x1d2638, 0.97f);
inline constexpr engine::Color kPanelEdge = engine::Color::Hex(0xffffff, 0.10f);
inline constexpr engine::Color kScreenShade = engine::Color::Hex(0x070a12, 0.86f);
inline constexpr engine::Color kScreenShadeTop = engine::Color::Hex(0x0b1222, 0.55f);
inline constexpr engine::Color kModalShade = engine::Color::Hex(0x04060a, 0.72f);
inline constexpr engine::Color kText = engine::Color::Hex(0xf4f6fb);
inline constexpr engine::Color kTextDark = engine::Color::Hex(0x11151f);
inline constexpr engine::Color kTextMuted = engine::Color::Hex(0x9aa5bb);
inline constexpr engine::Color kAccent = engine::Color::Hex(0xffb52e);
inline constexpr engine::Color kAccentDeep = engine::Color::Hex(0xff7a1a);
inline constexpr engine::Color kCash = engine::Color::Hex(0x5fd47e);
inline constexpr engine::Color kGold = engine::Color::Hex(0xffcf3d);
inline constexpr engine::Color kGood = engine::Color::Hex(0x37c46b);
inline constexpr engine::Color kWarn = engine::Color::Hex(0xe5384d);
inline constexpr engine::Color kButtonDark = engine::Color::Hex(0x263149, 0.96f);
inline constexpr engine::Color kClear = engine::Color::Hex(0x000000, 0.0f);
// A button's label colour on a light and on a dark body.
inline constexpr engine::Color kOnLight = kTextDark;
inline constexpr engine::Color kOnDark = kText;

// --- text sizes --------------------------------------------------------------------------------------
inline constexpr int kHeaderFontSize = 40;
inline constexpr int kTitleFontSize = 30;
inline constexpr int kBodyFontSize = 18;
inline constexpr int kSmallFontSize = 15;
inline constexpr int kButtonFontSize = 24;
inline constexpr int kPillFontSize = 24;

// --- every screen's pieces ------------------------------------------------------------------------------
// The back button in the top-left corner and the header at the top, with a thin accent line
// under it.
inline constexpr Placement kBackButton{{0, 1}, {0, 1}, {28, -26}, {150, 58}};
inline constexpr Placement kHeader{{0.5f, 1}, {0.5f, 1}, {0, -22}, {640, 66}};
inline constexpr Placement kHeaderLine{{0.5f, 0}, {0.5f, 1}, {0, 4}, {120, 4}};
// The top bar in the top-right corner: the cash and gold pills side by side.
inline constexpr Placement kTopBar{{1, 1}, {1, 1}, {-26, -26}, {420, 58}};
inline constexpr Placement kCashPill{{0, 0.5f}, {0, 0.5f}, {0, 0}, {228, 58}};
inline constexpr Placement kGoldPill{{1, 0.5f}, {1, 0.5f}, {0, 0}, {176, 58}};
// Inside a pill: its icon in a circle at the left, its number to the right of it.
inline constexpr Placement kPillIcon{{0, 0.5f}, {0.5f, 0.5f}, {29, 0}, {40, 40}};
inline constexpr Placement kPillValue{{0, 0.5f}, {0, 0.5f}, {58, 1}, {160, 50}};

// A card of the selection screens (its size is the screen's): a band of its colour at the top
// with its picture in a ring on the band's lower edge, its title and its line of text under
// that, a badge in the top-right corner and the lock strip along its bottom.
inline constexpr float kCardBandHeight = 124.0f;
inline constexpr float kCardRingSize = 108.0f;
inline constexpr float kCardPictureSize = 56.0f;
inline constexpr float kCardTitleTop = 188.0f;
inline constexpr float kCardTitleHeight = 42.0f;
inline constexpr float kCardLineTop = 232.0f;
inline constexpr float kCardLineHeight = 60.0f;
inline constexpr float kCardTextMargin = 16.0f;
inline constexpr Placement kCardBadge{{1, 1}, {1, 1}, {-12, -12}, {72, 28}};
inline constexpr float kCardLockHeight = 44.0f;
inline constexpr float kCardLockMargin = 16.0f;
inline constexpr int kCardTitleFontSize = 28;
inline constexpr int kCardLineFontSize = 16;
inline constexpr int kBadgeFontSize = 14;

}  // namespace game::MenuLayout
