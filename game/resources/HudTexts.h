#pragma once
// The fixed labels of the ride's head-up display, its panels and the results panel. The texts
// that the ride writes while it runs (suffixes, titles, pop-ups) are in RideTexts.
namespace game::HudTexts {

// --- display -----------------------------------------------------------------------------------
inline constexpr const char* kUnitKmh = "KM/H";
inline constexpr const char* kUnitMph = "MPH";
inline constexpr const char* kHighSpeedLabel = "HIGH SPEED";
inline constexpr const char* kOppositeLaneLabel = "OPPOSITE LANE";
inline constexpr const char* kGearLabel = "GEAR";
inline constexpr const char* kWheelieLabel = "WHEELIE";
// The boost pills under the score: fast or opposite, both, wheeling.
inline constexpr const char* kBoostLabels[3] = {"x1.4", "x1.8", "WHEELIE"};
inline constexpr const char* kOvertakesLeftLabel = "OVERTAKES LEFT";
inline constexpr const char* kDistanceLeftLabel = "DISTANCE LEFT";
inline constexpr const char* kComboTargetLabel = "COMBO TO REACH";
inline constexpr const char* kObjectiveHeader = "OBJECTIVE";
inline constexpr const char* kCheckpointBanner = "CHECKPOINT!";
inline constexpr const char* kCrashedMessage = "CRASHED!";
inline constexpr const char* kTimeUpMessage = "TIME UP!";
inline constexpr const char* kCompletedMessage = "MISSION COMPLETE!";
inline constexpr const char* kCelebration = "WELL DONE!";
// The ready-set-go texts, in order.
inline constexpr const char* kCountdownTexts[3] = {"READY", "SET", "GO!"};

// --- panels -------------------------------------------------------------------------------------
inline constexpr const char* kPausedTitle = "PAUSED";
inline constexpr const char* kResumeButton = "RESUME";
inline constexpr const char* kRestartButton = "RESTART";
inline constexpr const char* kHomeButton = "HOME";
inline constexpr const char* kControlsHelpTitle = "HOW TO RIDE";
inline constexpr const char* kControlsHelpText =
    "Steer with the arrows, hold the throttle to speed up and brake to slow down. "
    "Ride fast, close and on the wrong side for more points.";
inline constexpr const char* kControlsHelpButton = "GOT IT";
inline constexpr const char* kRateUsTitle = "ENJOYING THE RIDE?";
inline constexpr const char* kRateUsButton = "RATE US";
inline constexpr const char* kLaterButton = "LATER";

// --- results ------------------------------------------------------------------------------------
inline constexpr const char* kLevelLabel = "LEVEL";
inline constexpr const char* kDistanceRowLabel = "DISTANCE";
inline constexpr const char* kHighSpeedRowLabel = "HIGH SPEED";
inline constexpr const char* kMissionRowLabel = "MISSION";
inline constexpr const char* kTimeBonusRowLabel = "TIME BONUS";
inline constexpr const char* kTotalRowLabel = "TOTAL";
inline constexpr const char* kDoubleButtonPrefix = "x2  ";
inline constexpr const char* kGoldBonusPrefix = "GOLD +";
// Units after the distance and high-speed values.
inline constexpr const char* kKilometresUnit = "KM";
inline constexpr const char* kMilesUnit = "MI";
inline constexpr const char* kSecondsUnit = "SEC";
inline constexpr const char* kNextButton = "NEXT";
inline constexpr const char* kRetryButton = "RETRY";

}  // namespace game::HudTexts
