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

// --- labels of the screens ------------------------------------------------------------------------
inline constexpr const char* kPlay = "PLAY";
inline constexpr const char* kBack = "BACK";
inline constexpr const char* kGarage = "GARAGE";
inline constexpr const char* kFreeCash = "FREE CASH";
inline constexpr const char* kRateUs = "RATE US";
inline constexpr const char* kMoreGames = "MORE GAMES";
inline constexpr const char* kLogoTagline = "TRAFFIC  RIDER";
inline constexpr const char* kPower = "POWER";
inline constexpr const char* kUpgradeHint = "UPGRADE YOUR BIKE FOR THIS LEVEL";
inline constexpr const char* kNewBadge = "NEW";
inline constexpr const char* kLockedPrefix = "UNLOCKS AT LEVEL ";

inline constexpr const char* kModesHeader = "SELECT MODE";
// Career, endless, time trial, relax: the card's title and its line.
inline constexpr const char* kModeTitles[4] = {"CAREER", "ENDLESS", "TIME TRIAL", "RELAX"};
inline constexpr const char* kModeLines[4] = {"100 levels, each with its goal and its clock",
                                              "Ride as far as the traffic lets you",
                                              "Beat the clock: every checkpoint adds time",
                                              "Your road, your traffic, no clock"};
inline constexpr const char* kTimeHeader = "TIME OF DAY";
inline constexpr const char* kTimeTitles[3] = {"NOON", "EVENING", "NIGHT"};
inline constexpr const char* kTimeLines[3] = {"Bright sun, long views", "Low sun, long shadows",
                                              "Headlights and street lamps"};
inline constexpr const char* kWayHeader = "TRAFFIC";
inline constexpr const char* kWayTitles[2] = {"ONE WAY", "TWO WAY"};
inline constexpr const char* kWayLines[2] = {"Every car goes your way", "Oncoming traffic: more points, more risk"};
inline constexpr const char* kDensityTitle = "TRAFFIC DENSITY";
inline constexpr const char* kDensityHint = "How busy the road is";

inline constexpr const char* kCareerHeader = "CAREER";
inline constexpr const char* kLevelNumberPrefix = "0";
// Location names as the level cards show them.
inline constexpr const char* kLocationNames[4] = {"HIGHWAY", "DESERT", "CITY", "SNOW"};
inline constexpr const char* kTimeNames[3] = {"Noon", "Evening", "Night"};
// Objective titles: finish in time, overtakes, combo, distance.
inline constexpr const char* kObjectiveTitles[4] = {"FINISH IN TIME", "OVERTAKES", "MAX COMBO", "DISTANCE"};

inline constexpr const char* kGarageTabs[5] = {"UPGRADE", "PAINT", "DECALS", "GLOVES", "RIDER"};
inline constexpr const char* kStatNames[3] = {"POWER", "HANDLING", "BRAKING"};
inline constexpr const char* kBuy = "BUY";
inline constexpr const char* kRide = "RIDE";
inline constexpr const char* kSelect = "SELECT";
inline constexpr const char* kUpgradeHeader = "UPGRADE";
inline constexpr const char* kPaintHeader = "PAINT";
inline constexpr const char* kDecalsHeader = "DECALS";
inline constexpr const char* kGlovesHeader = "GLOVES & RIDER";

inline constexpr const char* kSettingsHeader = "SETTINGS";
inline constexpr const char* kDailyHeader = "DAILY BONUS";
inline constexpr const char* kDayPrefix = "DAY ";
inline constexpr const char* kNewBike = "NEW BIKE!";

}  // namespace game::MenuTexts
