#pragma once
// Where the debug console sits and how it looks. Units are those of a 1280 x 720 screen, scaled
// to the window like the ride's display. The console keeps clear of the controls: its log window
// hangs from the top-left corner beside the pause button, and while it is locked (its first
// look) only the small unlock button catches touches.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/resources/HudLayout.h"

namespace game::ConsoleLayout {

using Placement = HudLayout::Placement;

// Above every screen of the game; the promotion popup still goes above it.
inline constexpr int kSortingOrder = 5000;

inline constexpr Placement kWindow{{0, 1}, {0, 1}, {120, -10}, {640, 372}};
inline constexpr Placement kUnlockButton{{0, 1}, {0, 1}, {120, -10}, {124, 36}};
inline constexpr Placement kServicesPanel{{1, 1}, {0, 1}, {10, 0}, {340, 300}};
// Margins of the scrolling lines inside the window: left, right, top (under the category
// buttons), bottom (over the control buttons).
inline constexpr float kLinesLeft = 10.0f;
inline constexpr float kLinesRight = 10.0f;
inline constexpr float kLinesTop = 46.0f;
inline constexpr float kLinesBottom = 56.0f;
inline constexpr float kLineSpacing = 3.0f;
inline constexpr float kCategoryStripHeight = 40.0f;
inline constexpr float kCategorySpacing = 8.0f;
inline constexpr float kCategoryPadding = 8.0f;
inline constexpr engine::Vector2 kCategoryButton{118.0f, 28.0f};
inline constexpr engine::Vector2 kControlButton{112.0f, 38.0f};
inline constexpr float kControlButtonGap = 8.0f;
inline constexpr float kControlButtonBottom = 9.0f;

// A line: its text size, the height of each of its text lines, and the inset of its text.
inline constexpr int kLineFontSize = 13;
inline constexpr float kLineTextHeight = 17.0f;
inline constexpr float kLinePadding = 4.0f;
inline constexpr int kButtonFontSize = 15;
inline constexpr int kStatusFontSize = 14;

inline constexpr engine::Color kBackdrop = engine::Color::Hex(0x0b0e14, 0.88f);
inline constexpr engine::Color kLineBackground = engine::Color::Hex(0x000000, 0.55f);
inline constexpr engine::Color kButton = engine::Color::Hex(0xdfe6f2);
inline constexpr engine::Color kTitle = engine::Color::Hex(0xf4f6fb);
inline constexpr engine::Color kCategoryText = engine::Color::Hex(0x1b2130);
inline constexpr engine::Color kDragArea = engine::Color::Hex(0x000000, 0.0f);

// Line and category colours.
inline constexpr engine::Color kErrorColour{1.0f, 0.4f, 0.4f, 1.0f};
inline constexpr engine::Color kWarningColour{0.9f, 0.9f, 0.4f, 1.0f};
inline constexpr engine::Color kOtherColour{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr float kHiddenCategoryAlpha = 0.5f;
// The engine-log button: green while the engine's log is ignored, white while it is captured.
inline constexpr engine::Color kLogIgnored{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color kLogCaptured{1.0f, 1.0f, 1.0f, 1.0f};
// The window while locked, and the services panel's refresh.
inline constexpr float kLockedAlpha = 0.5f;
inline constexpr float kStatusRefreshSeconds = 0.5f;

}  // namespace game::ConsoleLayout
