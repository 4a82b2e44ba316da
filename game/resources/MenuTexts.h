#pragma once
// Texts of the menu scene: its plain preference keys, the texts its screens show and its
// diagnostics. The object names of the scene are in MenuSceneTexts.
namespace game::MenuTexts {

// --- plain preference keys ---------------------------------------------------------------------
// 1 once the mode was chosen in the menu (the mode cards drop their "new" badge).
inline constexpr const char* kEndlessTriedKey = "mode_tried_endless";
inline constexpr const char* kTimeTrialTriedKey = "mode_tried_timetrial";
inline constexpr const char* kRelaxTriedKey = "mode_tried_relax";
// 1: open the garage when the menu starts (the new-bike panel writes it).
inline constexpr const char* kOpenGarageKey = "open_garage_on_menu";

// --- shown texts -------------------------------------------------------------------------------
// After a traffic density (the settings screen writes its densities the same way).
inline constexpr const char* kPercentSuffix = "%";
// Before the recommended power rating of the next career level.
inline constexpr const char* kRecommendedPrefix = "RECOMMENDED ";
// Around the cash a rewarded advertisement pays (the career cards write their rewards so too).
inline constexpr const char* kRewardAmountPrefix = "+";
inline constexpr const char* kRewardAmountSuffix = " CASH";

}  // namespace game::MenuTexts
