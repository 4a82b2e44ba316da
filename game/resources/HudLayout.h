#pragma once
// Where the ride's head-up display, its overlays and the results panel sit, and their colours
// and text sizes. Units are those of a 1280 x 720 screen; the canvas scaler scales them to the
// window (matching width and height half and half), and every widget is anchored to the screen
// edge or centre it belongs to, so the layout holds at any window size.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace game::HudLayout {

// One rectangle: both anchors at `anchor` (fractions of the parent), the point `pivot` of the
// rectangle placed `position` away from it, `size` wide and high.
struct Placement {
    engine::Vector2 anchor;
    engine::Vector2 pivot;
    engine::Vector2 position;
    engine::Vector2 size;
};

// --- the screen ------------------------------------------------------------------------------------
inline constexpr engine::Vector2 kReferenceResolution{1280.0f, 720.0f};
inline constexpr float kMatchWidthOrHeight = 0.5f;
// Sorting orders: display, crash overlays, countdown, results.
inline constexpr int kHudSortingOrder = 10;
inline constexpr int kOverlaySortingOrder = 20;
inline constexpr int kCountdownSortingOrder = 30;
inline constexpr int kResultsSortingOrder = 40;

// The button that closes the first ride's controls help (input scripts press it by this name).
inline constexpr const char* kControlsHelpCloseName = "Close";

// --- corners and edges -----------------------------------------------------------------------------
inline constexpr Placement kPauseButton{{0, 1}, {0, 1}, {24, -24}, {72, 72}};
inline constexpr Placement kScore{{0.5f, 1}, {0.5f, 1}, {0, -14}, {320, 74}};
inline constexpr Placement kScoreValue{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60}};
// The three boost pills hanging under the score, left to right.
inline constexpr Placement kBoostIcons[3] = {
    {{0.5f, 0}, {0.5f, 1}, {-106, -6}, {100, 26}},
    {{0.5f, 0}, {0.5f, 1}, {0, -6}, {100, 26}},
    {{0.5f, 0}, {0.5f, 1}, {106, -6}, {100, 26}},
};
inline constexpr Placement kCombo{{0.5f, 1}, {0.5f, 1}, {0, -126}, {240, 48}};
inline constexpr Placement kComboText{{0, 0.5f}, {0, 0.5f}, {14, 4}, {80, 40}};
inline constexpr Placement kComboBar{{0, 0.5f}, {0, 0.5f}, {92, 0}, {132, 12}};
inline constexpr Placement kTimer{{1, 1}, {1, 1}, {-24, -24}, {230, 72}};
inline constexpr Placement kDistance{{1, 1}, {1, 1}, {-24, -106}, {230, 50}};
inline constexpr Placement kTimeAdded{{1, 1}, {1, 1}, {-30, -160}, {200, 44}};
inline constexpr Placement kHighSpeedBadge{{0, 0.5f}, {0, 0.5f}, {24, 150}, {270, 50}};
inline constexpr Placement kOppositeLaneBadge{{0, 0.5f}, {0, 0.5f}, {24, 92}, {270, 50}};
inline constexpr Placement kBadgeLabel{{0, 0.5f}, {0, 0.5f}, {20, 0}, {170, 40}};
inline constexpr Placement kBadgeValue{{1, 0.5f}, {1, 0.5f}, {-18, 0}, {90, 40}};
inline constexpr Placement kCameraButton{{1, 0.5f}, {1, 0.5f}, {-24, 40}, {72, 72}};

// --- the two speed gauges (bottom right) --------------------------------------------------------------
inline constexpr Placement kSpeedometer{{1, 0}, {1, 0}, {-24, 24}, {230, 230}};
inline constexpr Placement kDialSpeed{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {150, 70}};
inline constexpr Placement kDialUnit{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -34}, {120, 28}};
inline constexpr Placement kDialGear{{0.5f, 0}, {0.5f, 0}, {0, 22}, {90, 34}};
// A tick just inside the ring, turning about the dial's centre.
inline constexpr Placement kNeedle{{0.5f, 0.5f}, {0.5f, 0}, {0, 58}, {7, 40}};
// The dial's needle turns clockwise from the left (start) to this many degrees below it.
inline constexpr float kNeedleStartDegrees = 120.0f;
inline constexpr float kNeedleSweepDegrees = -240.0f;
inline constexpr float kDialFillAtTopSpeed = 0.667f;
inline constexpr Placement kSecondGauge{{1, 0}, {1, 0}, {-266, 24}, {170, 134}};
inline constexpr Placement kGaugeSpeed{{0.5f, 1}, {0.5f, 1}, {0, -8}, {150, 54}};
inline constexpr Placement kGaugeUnit{{0.5f, 1}, {0.5f, 1}, {0, -58}, {150, 22}};
inline constexpr Placement kGaugeSpeedBar{{0.5f, 0}, {0.5f, 0}, {0, 46}, {140, 10}};
inline constexpr Placement kGaugeWheelieBar{{0.5f, 0}, {0.5f, 0}, {0, 32}, {140, 6}};
inline constexpr Placement kGaugeWheelieLabel{{0.5f, 0}, {0.5f, 0}, {0, 8}, {140, 20}};

// --- career objective widgets -------------------------------------------------------------------------
inline constexpr Placement kTarget{{0, 1}, {0, 1}, {112, -24}, {250, 72}};
inline constexpr Placement kTargetLabel{{0, 1}, {0, 1}, {16, -6}, {220, 24}};
inline constexpr Placement kTargetValue{{0, 0}, {0, 0}, {16, 6}, {220, 38}};
inline constexpr Placement kTargetObjective{{0, 1}, {0, 1}, {24, -108}, {330, 56}};
inline constexpr Placement kMissionTitle{{0, 1}, {0, 1}, {14, -4}, {300, 22}};
inline constexpr Placement kTargetObjectiveText{{0, 0}, {0, 0}, {14, 4}, {300, 26}};
inline constexpr Placement kMainObjective{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {760, 110}};
inline constexpr Placement kMainObjectiveHeader{{0.5f, 1}, {0.5f, 1}, {0, -10}, {720, 30}};
inline constexpr Placement kMainObjectiveText{{0.5f, 0}, {0.5f, 0}, {0, 14}, {720, 56}};
inline constexpr Placement kCheckpointBanner{{0.5f, 1}, {0.5f, 1}, {0, -222}, {440, 56}};
// The checkpoint banner and the seconds it added stay this long, then fade out.
inline constexpr float kBannerHoldSeconds = 1.5f;
inline constexpr float kBannerFadeSeconds = 0.5f;

// --- checkpoint bar (markers are laid out along it at run time) --------------------------------------------
inline constexpr Placement kCheckpointTrack{{0.5f, 1}, {0.5f, 1}, {0, -196}, {560, 12}};
inline constexpr int kCheckpointMarkers = 6;
inline constexpr engine::Vector2 kCheckpointMarkerSize{20, 20};
inline constexpr engine::Vector2 kPlayerMarkerSize{22, 22};

// --- pop-ups, crash texts ---------------------------------------------------------------------------------
inline constexpr int kPopUpCount = 3;
// Centre of each pop-up slot; each pop-up enters 200 units left or right of it.
inline constexpr engine::Vector2 kPopUpSlots[kPopUpCount] = {{0, 30}, {0, -30}, {0, -90}};
inline constexpr engine::Vector2 kPopUpSize{240, 54};
inline constexpr Placement kBigMessage{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {900, 150}};

// --- panels ---------------------------------------------------------------------------------------------
inline constexpr engine::Vector2 kPanelCard{560, 400};
inline constexpr engine::Vector2 kPanelButton{300, 64};
inline constexpr float kPanelButtonGap = 80.0f;
// Countdown texts at the centre, growing from this scale to 1.
inline constexpr Placement kCountdownText{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {800, 200}};
inline constexpr float kCountdownStartScale = 0.35f;

// --- the results panel --------------------------------------------------------------------------------
inline constexpr engine::Vector2 kResultsCard{720, 600};
inline constexpr Placement kResultsTitle{{0.5f, 1}, {0.5f, 1}, {0, -24}, {660, 64}};
inline constexpr Placement kResultsLevel{{0.5f, 1}, {0.5f, 1}, {0, -88}, {300, 30}};
// Rows (distance, high speed, mission, total): label on the left, value in the middle, money on
// the right; the first row's top, and the step between rows.
inline constexpr float kResultsFirstRowY = -132.0f;
inline constexpr float kResultsRowStep = -66.0f;
inline constexpr engine::Vector2 kResultsRow{640, 56};
inline constexpr Placement kResultsRowLabel{{0, 0.5f}, {0, 0.5f}, {20, 0}, {240, 44}};
// The value ends where its unit begins.
inline constexpr Placement kResultsRowValue{{0.5f, 0.5f}, {1, 0.5f}, {60, 0}, {200, 44}};
inline constexpr Placement kResultsRowUnit{{0.5f, 0.5f}, {0, 0.5f}, {68, -2}, {70, 40}};
inline constexpr Placement kResultsRowMoney{{1, 0.5f}, {1, 0.5f}, {-20, 0}, {200, 44}};
inline constexpr Placement kResultsGoldBonus{{0.5f, 0}, {0.5f, 0}, {-170, 118}, {260, 44}};
inline constexpr Placement kResultsDoubleButton{{0.5f, 0}, {0.5f, 0}, {150, 118}, {300, 56}};
inline constexpr Placement kResultsHomeButton{{0.5f, 0}, {0.5f, 0}, {-170, 34}, {260, 64}};
inline constexpr Placement kResultsRetryButton{{0.5f, 0}, {0.5f, 0}, {170, 34}, {260, 64}};

// --- text sizes -------------------------------------------------------------------------------------------
inline constexpr int kScoreFontSize = 46;
inline constexpr int kTimerFontSize = 36;
inline constexpr int kValueFontSize = 28;
inline constexpr int kLabelFontSize = 18;
inline constexpr int kSmallFontSize = 15;
inline constexpr int kDialSpeedFontSize = 54;
inline constexpr int kPopUpFontSize = 28;
inline constexpr int kBigMessageFontSize = 92;
inline constexpr int kCountdownFontSize = 150;
inline constexpr int kTitleFontSize = 52;

// --- colours ----------------------------------------------------------------------------------------------
inline constexpr engine::Color kPanelDark = engine::Color::Hex(0x12161f, 0.78f);
inline constexpr engine::Color kPanelSolid = engine::Color::Hex(0x1b2130, 0.96f);
inline constexpr engine::Color kTrackDim = engine::Color::Hex(0xffffff, 0.18f);
inline constexpr engine::Color kTextLight = engine::Color::Hex(0xf4f6fb);
inline constexpr engine::Color kTextMuted = engine::Color::Hex(0x9aa5bb);
inline constexpr engine::Color kAccent = engine::Color::Hex(0xffb52e);
inline constexpr engine::Color kHighSpeed = engine::Color::Hex(0xff7a1a, 0.92f);
inline constexpr engine::Color kOppositeLane = engine::Color::Hex(0xe5384d, 0.92f);
inline constexpr engine::Color kGood = engine::Color::Hex(0x37c46b);
inline constexpr engine::Color kBoostPill = engine::Color::Hex(0x2f6bd8);
inline constexpr engine::Color kDimScreen = engine::Color::Hex(0x05070b, 0.7f);
inline constexpr engine::Color kBlood = engine::Color::Hex(0x9c0d12);
inline constexpr engine::Color kGlass = engine::Color::Hex(0xe8f1ff, 0.9f);
// The score's colour per boost state (none, one, two, wheelie); entries 2 and 3 are also the
// two colours the timer swings between over its last ten seconds.
inline constexpr engine::Color kScoreColours[4] = {
    engine::Color::Hex(0xf4f6fb), engine::Color::Hex(0x7fd3ff), engine::Color::Hex(0xffb52e),
    engine::Color::Hex(0xff4257)};
// Checkpoint markers: ahead, reached.
inline constexpr engine::Color kCheckpointColours[2] = {engine::Color::Hex(0xffffff, 0.55f),
                                                       engine::Color::Hex(0x37c46b)};

}  // namespace game::HudLayout
