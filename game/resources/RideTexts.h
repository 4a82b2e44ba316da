#pragma once
// Texts of the ride: tags, scene object and resource names, animator parameters, gamepad inputs,
// material properties, the plain preference keys of the ride, and everything the head-up display,
// the results and the revive offer show.
//
// Texts kept elsewhere and used by the ride as they are:
//   - the menu scene's name: SceneNames::kMenuScene;
//   - the group separator of number labels: NumberTexts::kGroupSeparator;
//   - the timer and seconds number format (display timer, badges, results' high-speed seconds):
//     LevelTexts::kSecondsNumberFormat;
//   - the saved view mode, the rate-us counter and the control option: StateTexts keys, through
//     StaticsAndConstants;
//   - the hint flags and every secure save key: SaveKeys.
#include "game/resources/GameTypes.h"

namespace game::RideTexts {

// --- tags and scene object names ----------------------------------------------------------------
// Marks the player's bike; the ride flow, the triggers, the spawner, the traffic rays, the road
// and the effects find or recognise the bike by it.
inline constexpr const char* kPlayerTag = "Player";
// Marks every traffic vehicle; the bike's trigger reacts only to it.
inline constexpr const char* kTrafficTag = "Traffic";
// The scene's main (directional) light, darkened in tunnels.
inline constexpr const char* kMainLightName = "MainLight";
// The mount under the bike where the scrape sparks sit.
inline constexpr const char* kScrapeMountName = "ScrapeMount";
// Resource path of a bike's template: this folder followed by the catalogue's template name.
inline constexpr const char* kBikeTemplateFolder = "Templates/";

// --- animator parameters of the rider's hands ---------------------------------------------------
inline constexpr const char* kClutchTrigger = "Clutch";
inline constexpr const char* kThrottleFlag = "Throttle";
inline constexpr const char* kBrakeTrigger = "Brake";

// --- gamepad inputs (each name is followed by kGamepadSuffix) ------------------------------------
inline constexpr const char* kGamepadSuffix = "_Gamepad";
// The first steering axis is read raw; the second, finer one is scaled by the sensitivity.
inline constexpr const char* kSteerAxis = "Steer";
inline constexpr const char* kFineSteerAxis = "SteerFine";
inline constexpr const char* kBrakeButton = "Brake";
inline constexpr const char* kGasButton = "Gas";
inline constexpr const char* kHornButton = "Horn";
inline constexpr const char* kWheelieButton = "Wheelie";
inline constexpr const char* kLookLeftButton = "LookLeft";
inline constexpr const char* kLookRightButton = "LookRight";

// --- road blocks (lane layouts chosen by location and traffic direction) --------------------------
inline constexpr const char* kRoadBlockCityOneWay = "CityOneWay";
inline constexpr const char* kRoadBlockCityTwoWay = "CityTwoWay";
inline constexpr const char* kRoadBlockOneWay = "OneWay";
inline constexpr const char* kRoadBlockTwoWay = "TwoWay";

// --- material properties (the names the engine's built-in shaders read) ---------------------------
// Colour of a traffic vehicle's headlight glare (its alpha fades with distance).
inline constexpr const char* kGlareColorProperty = "_Color";
// Diffuse colour that a location's climate gives to shared materials.
inline constexpr const char* kDiffuseColorProperty = "_Color";
// The road's texture, one-way or two-way markings.
inline constexpr const char* kRoadTextureProperty = "_MainTex";

// --- plain preference keys ---------------------------------------------------------------------
// How often the first-ride controls help was shown.
inline constexpr const char* kControlsHelpCountKey = "controls_help_count";
// Per career level: prefix, the level's index in decimal, suffix; 1 once it was completed.
inline constexpr const char* kFirstCompletionKeyPrefix = "level_";
inline constexpr const char* kFirstCompletionKeySuffix = "_first_completion";
// Career levels completed at least once (the rate-us prompt reads it).
inline constexpr const char* kCompletedLevelsCountKey = "completed_levels_count";
// Where the menu opens after a ride: 1 the career level list, 2 the mode selection.
inline constexpr const char* kMenuReturnTargetKey = "menu_return_target";
// The garage's upgrade tutorial: 0 not due, 1 due, 2 done.
inline constexpr const char* kUpgradeTutorialStateKey = "upgrade_tutorial_state";
// Per bike, followed by its name: 1 once the ride announced it as affordable.
inline constexpr const char* kBikeAnnouncedKeyPrefix = "bike_announced_";
// 1 once the player chose to rate the game; the home menu's prompt uses the same key.
inline constexpr const char* kRatedKey = "rated";

// --- links ---------------------------------------------------------------------------------------
// The store page: this prefix followed by the application's identifier; the home menu's rate
// link uses the same prefix.
inline constexpr const char* kStoreLinkPrefix = "https://store.overtake-game.example/app/";

// --- mode names (analytics events and logs) ----------------------------------------------------------
inline constexpr const char* kModeNameCareer = "Career";
inline constexpr const char* kModeNameEndless = "Endless";
inline constexpr const char* kModeNameTimeTrial = "TimeTrial";
inline constexpr const char* kModeNameRelax = "Relax";
// The name of a mode.
constexpr const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::Career: return kModeNameCareer;
        case Mode::Endless: return kModeNameEndless;
        case Mode::TimeTrial: return kModeNameTimeTrial;
        case Mode::Relax: return kModeNameRelax;
    }
    return kModeNameEndless;
}

// --- head-up display -------------------------------------------------------------------------------
// Behind the timer, the high-speed and opposite-lane seconds and time pop-ups.
inline constexpr const char* kSecondsSuffix = "s";
inline constexpr const char* kComboSuffix = "x";
// printf format of distances in km or miles, on the display and on the results.
inline constexpr const char* kDistanceFormat = "%.2f";
inline constexpr const char* kKilometreSuffix = " km";
inline constexpr const char* kMileSuffix = " mi";
// printf format of the analogue speedometer's speed label.
inline constexpr const char* kSpeedometerFormat = "%.0f";
// A checkpoint's added seconds: prefix, seconds, suffix.
inline constexpr const char* kTimeAddedPrefix = "+";
inline constexpr const char* kTimeAddedSuffix = " SEC";
// Titles of the four career objectives.
inline constexpr const char* kObjectiveTitleFinishInTime = "REACH THE FINISH";
inline constexpr const char* kObjectiveTitleOvertakes = "OVERTAKE";
inline constexpr const char* kObjectiveTitleMaxCombo = "MAX COMBO";
inline constexpr const char* kObjectiveTitleDistance = "DISTANCE";
// Remaining metres of a distance objective: the number, then this suffix.
inline constexpr const char* kMetresSuffix = " m";
// Overtake pop-ups: the prefix followed by the seconds or points won; a wheelie's fixed bonus.
inline constexpr const char* kBonusPrefix = "+";
inline constexpr const char* kWheelieBonusText = "WHEELIE +3";

// --- results -------------------------------------------------------------------------------------
inline constexpr const char* kMissionCompletedText = "Completed";
inline constexpr const char* kMissionNotCompletedText = "Not completed";
inline constexpr const char* kTitleNewRecord = "NEW RECORD!";
inline constexpr const char* kTitleTimeOut = "TIME OUT";
inline constexpr const char* kTitleCrashed = "CRASHED";
inline constexpr const char* kTitleCompleted = "LEVEL COMPLETE";
// The cash advertisement's label: prefix, amount, currency suffix.
inline constexpr const char* kRewardedCashPrefix = "GET +";
// Behind cash amounts on the results, the revive price and the level cards.
inline constexpr const char* kCurrencySuffix = " $";
// Analytics names of the ride's earnings.
inline constexpr const char* kCashCurrencyName = "cash";
inline constexpr const char* kRideRewardSource = "ride_reward";

// --- revive offer --------------------------------------------------------------------------------
// The crash look's caption: a number of bones, then this suffix.
inline constexpr const char* kBonesSuffix = " BONES BROKEN";

// --- diagnostics and the bike's debug overlay ------------------------------------------------------
inline constexpr const char* kFinishLinePrefix = "Finish line entered by ";
inline constexpr const char* kDebugTopSpeedLabel = "Top speed (km/h)";
inline constexpr const char* kDebugMaxRpmLabel = "Max rpm";
inline constexpr const char* kDebugRpmLabel = "Rpm";
inline constexpr const char* kDebugGearLabel = "Gear";

}  // namespace game::RideTexts
