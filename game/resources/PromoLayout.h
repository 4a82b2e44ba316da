#pragma once
// The cross-promotion popup's layout, colours and animation, and the bounds of the feed's
// downloads. Popup units are those of its canvas, whose reference resolution follows the
// screen's orientation.
#include <cstddef>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace game::PromoLayout {

// --- downloads ---
// The feed is a short JSON document; pictures are PNGs of at most 2048 pixels a side.
inline constexpr std::size_t kFeedMaxBytes = 256u * 1024u;
inline constexpr std::size_t kImageMaxBytes = 4u * 1024u * 1024u;
// What a cached picture file may weigh when it is read back (pictures are written re-encoded).
inline constexpr std::size_t kCachedImageMaxBytes = 24u * 1024u * 1024u;
inline constexpr int kConnectTimeoutMs = 10'000;
inline constexpr int kFeedTimeoutMs = 20'000;
inline constexpr int kImageTimeoutMs = 30'000;

// --- the popup's canvas ---
inline constexpr engine::Vector2 kLandscapeResolution{1920.0f, 1080.0f};
inline constexpr engine::Vector2 kPortraitResolution{1080.0f, 1920.0f};
inline constexpr float kMatchWidthOrHeight = 0.5f;
// Shares of the canvas the picture may fill (it keeps its own aspect ratio inside them).
inline constexpr engine::Vector2 kPanelAnchorMin{0.1f, 0.14f};
inline constexpr engine::Vector2 kPanelAnchorMax{0.9f, 0.86f};
inline constexpr float kFrameWidth = 6.0f;
inline constexpr engine::Vector2 kCloseButtonSize{96.0f, 96.0f};
// From the picture's top-right corner to the close button's centre.
inline constexpr engine::Vector2 kCloseButtonOffset{-18.0f, -18.0f};
inline constexpr engine::Vector2 kBadgeSize{250.0f, 64.0f};
inline constexpr engine::Vector2 kBadgeOffset{28.0f, 28.0f};
inline constexpr int kBadgeFontSize = 30;

inline constexpr engine::Color kDim = engine::Color::Hex(0x05070b, 0.72f);
inline constexpr engine::Color kFrame = engine::Color::Hex(0xffffff, 0.95f);
inline constexpr engine::Color kCloseButton = engine::Color::Hex(0x12161f, 0.9f);
inline constexpr engine::Color kCloseIcon = engine::Color::Hex(0xf4f6fb);
inline constexpr engine::Color kBadge = engine::Color::Hex(0xffb52e);
inline constexpr engine::Color kBadgeText = engine::Color::Hex(0x1b2130);

// --- the popup's animation (unscaled time) ---
// Every state lasts this long: closing reads the length of the state playing at that moment,
// and the popup must live 1 s past it for the app-open advertisement to be allowed again.
inline constexpr float kStateSeconds = 1.0f;
// After closing: the popup goes this long after the state's length, and the app-open
// advertisement is allowed again this long after the close (game time, from the popup).
inline constexpr float kDestroyAfterStateSeconds = 0.1f;
inline constexpr float kAppOpenAllowedAfterSeconds = 1.0f;
// The picture grows in with a small overshoot, and shrinks away when closed; the dimming goes
// when the picture has gone.
inline constexpr float kOpenStartScale = 0.82f;
inline constexpr float kOpenOvershootScale = 1.04f;
inline constexpr float kOpenOvershootAt = 0.16f;
inline constexpr float kOpenSettledAt = 0.26f;
inline constexpr float kCloseShrunkAt = 0.22f;
inline constexpr float kCloseDimGoneAt = 0.24f;

}  // namespace game::PromoLayout
