#pragma once
// How the advertisement wait overlay looks: the game dimmed behind a small dark card with a
// turning ring, the title, a hint and a thin progress bar; in debug mode a diagnostic panel
// below it with the seconds left and the wrapper's last line. Units are those of the 1280 x 720
// layout the canvas scaler scales to the window.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/resources/HudLayout.h"

namespace game::AdOverlayLayout {

using Placement = HudLayout::Placement;

// Above every screen of the game (toasts and transitions included), below the advertisement
// service's own panels.
inline constexpr int kSortingOrder = 1000;

inline constexpr engine::Color kBackdrop = engine::Color::Hex(0x070a10, 0.76f);
inline constexpr engine::Color kCard = engine::Color::Hex(0x161c27, 0.97f);
inline constexpr engine::Color kCardEdge = engine::Color::Hex(0x2b3547);
inline constexpr engine::Color kRingTrack = engine::Color::Hex(0x2b3547);
inline constexpr engine::Color kRing = engine::Color::Hex(0xff7a2f);
inline constexpr engine::Color kTitle = engine::Color::Hex(0xf4f6fa);
inline constexpr engine::Color kHint = engine::Color::Hex(0x9aa6ba);
inline constexpr engine::Color kBarTrack = engine::Color::Hex(0x263041);
inline constexpr engine::Color kBar = engine::Color::Hex(0xff7a2f);
inline constexpr engine::Color kDebugPanel = engine::Color::Hex(0x000000, 0.6f);
inline constexpr engine::Color kDebugText = engine::Color::Hex(0x9be38f);

inline constexpr Placement kCardAt{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {440, 236}};
inline constexpr Placement kCardOutlineAt{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {444, 240}};
// Inside the card, from its top.
inline constexpr Placement kRingTrackAt{{0.5f, 1}, {0.5f, 0.5f}, {0, -62}, {64, 64}};
inline constexpr Placement kSpinner{{0.5f, 1}, {0.5f, 0.5f}, {0, -62}, {64, 64}};
inline constexpr Placement kTitleAt{{0.5f, 1}, {0.5f, 1}, {0, -110}, {400, 40}};
inline constexpr Placement kHintAt{{0.5f, 1}, {0.5f, 1}, {0, -150}, {400, 28}};
inline constexpr Placement kBarTrackAt{{0.5f, 0}, {0.5f, 0}, {0, 32}, {340, 6}};
// Below the card.
inline constexpr Placement kDebugWindow{{0.5f, 0.5f}, {0.5f, 1}, {0, -140}, {640, 84}};
inline constexpr Placement kTimerTextAt{{0, 1}, {0, 1}, {14, -8}, {612, 30}};
inline constexpr Placement kDebugTextAt{{0, 1}, {0, 1}, {14, -42}, {612, 34}};

inline constexpr int kTitleSize = 28;
inline constexpr int kHintSize = 18;
inline constexpr int kDebugSize = 16;

// The turning ring: the part of the circle it covers and its speed (degrees per real second).
inline constexpr float kSpinnerArc = 0.28f;
inline constexpr float kSpinnerDegreesPerSecond = 300.0f;

}  // namespace game::AdOverlayLayout
