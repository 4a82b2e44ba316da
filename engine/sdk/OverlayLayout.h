/*
 * Gathers the constants that Overlay and the dialogs build from, with no logic of its own. Several
 * depend on each other: a card's height has to hold the title, the body and the buttons, whose
 * places are computed from the padding and button sizes.
 */
#pragma once
// The look of the stand-ins' drawn parts: their canvas, colours and sizes, in the units of a
// 1280 x 720 layout scaled to the window.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine::sdk::OverlayLayout {

// Above every canvas of the game.
inline constexpr int kSortingOrder = 32000;
inline constexpr Vector2 kReferenceResolution{1280.0f, 720.0f};
// Weighs width and height equally. A 2560 x 1440 window is twice the layout both ways, so
// everything is drawn at double size.
inline constexpr float kMatchWidthOrHeight = 0.5f;

// Partly transparent, so the screen behind a dialog is dimmed rather than hidden.
inline constexpr Color kBackdrop = Color::Hex(0x000000, 0.62f);
inline constexpr Color kAdBackground = Color::Hex(0x11151c);
inline constexpr Color kAdShowcaseTop = Color::Hex(0xff7a2f);
inline constexpr Color kAdShowcaseText = Color::Hex(0xffffff);
inline constexpr Color kBadge = Color::Hex(0xf2c230);
inline constexpr Color kBadgeText = Color::Hex(0x11151c);
inline constexpr Color kTextLight = Color::Hex(0xf4f6fa);
inline constexpr Color kTextMuted = Color::Hex(0xa9b3c4);
inline constexpr Color kTextDark = Color::Hex(0x1d2330);
inline constexpr Color kCard = Color::Hex(0xf7f8fb);
inline constexpr Color kPrimary = Color::Hex(0x2f6fdf);
inline constexpr Color kSecondary = Color::Hex(0xdfe3ea);
inline constexpr Color kCloseButton = Color::Hex(0x2a303b);
inline constexpr Color kBanner = Color::Hex(0x1f2631);
inline constexpr Color kBannerEdge = Color::Hex(0xf2c230);

// The advertisement panel.
inline constexpr Vector2 kShowcaseSize{760.0f, 380.0f};
inline constexpr Vector2 kCloseButtonSize{64.0f, 64.0f};
// Negative on both axes: left and down from the anchor.
inline constexpr Vector2 kCloseButtonInset{-48.0f, -48.0f};
inline constexpr int kAdTitleSize = 40;
inline constexpr int kAdDetailSize = 22;
inline constexpr int kShowcaseTextSize = 44;
inline constexpr int kCountdownSize = 26;
inline constexpr Vector2 kBadgeSize{64.0f, 34.0f};

// Dialogs.
inline constexpr Vector2 kConsentCard{680.0f, 400.0f};
// The height fits three stacked buttons: they end 36 + 3 * 56 + 2 * 14 = 232 above the bottom,
// while a body 60 high ends 158 below the top, which is 262 above the bottom. That leaves 30
// between them.
inline constexpr Vector2 kPermissionCard{560.0f, 420.0f};
inline constexpr int kDialogTitleSize = 34;
inline constexpr int kDialogBodySize = 21;
inline constexpr int kDialogButtonTextSize = 22;
inline constexpr Vector2 kDialogButton{260.0f, 60.0f};
// The height also sets the label's font size in Overlay::AddButton.
inline constexpr Vector2 kStackedButton{440.0f, 56.0f};
// Used at the card's sides and top, and by PermissionDialog below its lowest button.
inline constexpr float kDialogPadding = 36.0f;

// Banners.
inline constexpr int kBannerTextSize = 18;

}  // namespace engine::sdk::OverlayLayout
