#pragma once
// How the first screen and the loading screen look: the title over a night road, a bar low in
// the middle with its caption on the left and the percentage on the right. Units are those of
// the 1280 x 720 layout that the canvas scaler fits to the window.
#include "engine/math/Color.h"
#include "game/resources/HudLayout.h"

namespace game::LoadingLayout {

using Placement = HudLayout::Placement;

// Above every other canvas of its scene.
inline constexpr int kSortingOrder = 50;

// The ground across the lower part of the screen, its horizon line, and the road on it running
// away to a point on the horizon: two edge lines and two dashed lane lines, each from its point
// on the screen's bottom edge (x from the centre) to the vanishing point.
inline constexpr Placement kRoad{{0.5f, 0}, {0.5f, 0}, {0, 0}, {4000, 250}};
inline constexpr Placement kRoadEdge{{0.5f, 1}, {0.5f, 1}, {0, 0}, {4000, 4}};
inline constexpr engine::Vector2 kVanishingPoint{0, 250};
inline constexpr float kEdgeLineX[2] = {-760.0f, 760.0f};
inline constexpr float kLaneLineX[2] = {-250.0f, 250.0f};
inline constexpr float kEdgeLineWidth = 9.0f;
inline constexpr float kLaneLineWidth = 7.0f;
// Dashes of a lane line: this many, as shares of the way to the horizon, each this long (a share
// too, shrinking with the distance).
inline constexpr int kDashCount = 7;
inline constexpr float kDashShare = 0.085f;
// The glow behind the title.
inline constexpr Placement kGlow{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {1100, 520}};
inline constexpr Placement kTitle{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {1000, 140}};
inline constexpr engine::Vector2 kTitleShadowOffset{0, -5};
inline constexpr Placement kTagline{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 26}, {800, 34}};
// The bar and its two labels, over the road.
inline constexpr Placement kTrack{{0.5f, 0}, {0.5f, 0.5f}, {0, 300}, {620, 22}};
inline constexpr float kFillInset = 4.0f;
inline constexpr Placement kCaption{{0, 1}, {0, 0}, {4, 10}, {400, 30}};
inline constexpr Placement kPercent{{1, 1}, {1, 0}, {-26, 8}, {140, 40}};
inline constexpr Placement kPercentSign{{1, 1}, {1, 0}, {-4, 12}, {22, 30}};

inline constexpr int kTitleFontSize = 118;
inline constexpr int kTaglineFontSize = 20;
inline constexpr int kCaptionFontSize = 20;
inline constexpr int kPercentFontSize = 32;
inline constexpr int kPercentSignFontSize = 20;

inline constexpr engine::Color kSkyTop = engine::Color::Hex(0x070b16);
inline constexpr engine::Color kSkyBottom = engine::Color::Hex(0x1d2a47);
inline constexpr engine::Color kGlowColour = engine::Color::Hex(0xffb52e, 0.22f);
inline constexpr engine::Color kRoadColour = engine::Color::Hex(0x151a24);
inline constexpr engine::Color kRoadEdgeColour = engine::Color::Hex(0x3a4f80, 0.9f);
inline constexpr engine::Color kEdgeLineColour = engine::Color::Hex(0xffb52e, 0.75f);
inline constexpr engine::Color kLaneLineColour = engine::Color::Hex(0xf4f6fb, 0.5f);
inline constexpr engine::Color kTitleColour = engine::Color::Hex(0xf4f6fb);
inline constexpr engine::Color kTitleShadow = engine::Color::Hex(0xff7a1a, 0.9f);
inline constexpr engine::Color kTaglineColour = engine::Color::Hex(0x9aa5bb);
inline constexpr engine::Color kTrackColour = engine::Color::Hex(0xffffff, 0.14f);
inline constexpr engine::Color kFillColour = engine::Color::Hex(0xffb52e);

}  // namespace game::LoadingLayout
