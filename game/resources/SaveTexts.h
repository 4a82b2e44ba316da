/*
 * Holds the save format's strings as inline constexpr views of literals, so the sources that
 * include it share one definition and no view outlives its text. A stored entry's key starts from
 * a base text in Keys; a value with several parts or an index adds a suffix, a separator or an
 * index to it. The remaining strings are value words, the scrambler's characters and log messages.
 * The compiler does not notice two constants with equal text, so uniqueness has to be kept by
 * hand.
 */
#pragma once
// Texts of the save format: the scrambler's alphabet, the words and suffixes of stored values and
// the base texts of every save key.
//
// All of these are part of the stored format. Changing any of them makes saves written by earlier
// builds unreadable (every value would quietly read as its default), so once shipped they stay.
// The pass strings are build settings, see game/BuildConfig.h.
#include <string_view>

namespace game::SaveTexts {

// --- the scrambler -------------------------------------------------------------------------------
// 64 distinct 7-bit characters. It holds neither '_' nor '.', so a plain key written with either
// of them can never be mistaken for a scrambled one.
inline constexpr std::string_view kAlphabet = "pkceEK~8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT^sOBV73wtXJzQr";
// What an index outside the alphabet reads as; not an alphabet character.
inline constexpr std::string_view kAlphabetFallback = "?";

// --- stored value forms ----------------------------------------------------------------------------
inline constexpr std::string_view kTrueWord = "true";
// Lower case like its partner; string_view compares exactly, so "False" would be a different word.
inline constexpr std::string_view kFalseWord = "false";
// One suffix per component lets a vector be kept as three entries: a base text "b" gives "b.x",
// "b.y" and "b.z".
inline constexpr std::string_view kSuffixX = ".x";
inline constexpr std::string_view kSuffixY = ".y";
inline constexpr std::string_view kSuffixZ = ".z";
// The colour suffixes share no letter with the vector ones, so a colour and a vector under one
// base text would still get six separate entries. There is no suffix for alpha.
inline constexpr std::string_view kSuffixRed = ".r";
inline constexpr std::string_view kSuffixGreen = ".g";
inline constexpr std::string_view kSuffixBlue = ".b";
// What an indexed string reads as when it was never written: a rider outfit left untouched.
inline constexpr std::string_view kIndexedStringDefault = "00000";
// Between a per-level prefix and the level index.
inline constexpr std::string_view kLevelSeparator = "#";

// --- diagnostics -----------------------------------------------------------------------------------
inline constexpr std::string_view kLogPrefix = "SecurePrefs: ";
// Complete in itself, with no closing colon, because there is no key text to add.
inline constexpr std::string_view kLogEmptyKey = "an empty key cannot be stored";
// The range is that of 7-bit characters. In UTF-8 an accented e is the two bytes 195 and 169, both
// above 127, so a key holding it is out of range.
inline constexpr std::string_view kLogKeyOutOfRange = "key holds a character outside 0-127: ";
// Ends by naming the key, not the value, so the log does not show what was to be saved.
inline constexpr std::string_view kLogValueOutOfRange = "value holds a character outside 0-127, not stored; key: ";
// Two copies reveal damage only while they are separate entries. In a shared entry the second
// write would replace the first, and comparing them would prove nothing.
inline constexpr std::string_view kLogKeyCopiesCollide = "both copies of this key would share one entry: ";
// A damaged value: its two copies differ, or one is missing or cannot be unscrambled. Followed by
// the key's name only, never by what either copy holds.
inline constexpr std::string_view kLogCopiesDisagree =
    "the two copies of a saved value do not agree; its default is used instead. Key: ";

// --- base texts of the save keys, in the order of SaveKeys -------------------------------------------
namespace Keys {
// The constants count in numbers and the texts in letters: 1 is "a", 2 is "b". The count runs on
// through the later groups, with 3 to 6 after the bike prefixes and 7 to 9 near the end, so a new
// spare must continue from there.
inline constexpr std::string_view kSpare1 = "spare_a";
inline constexpr std::string_view kSpare2 = "spare_b";

inline constexpr std::string_view kMusicVolume = "music_volume";
inline constexpr std::string_view kEffectsVolume = "effects_volume";
inline constexpr std::string_view kQualityLevel = "quality_level";
// This is the key; SaveSystemTexts has a constant of the same name that holds the value stored
// under it. A const char* converts to string_view by itself, so the compiler may not notice if the
// two are swapped.
inline constexpr std::string_view kMarkerText = "marker_text";
inline constexpr std::string_view kDriveOnLeft = "drive_on_left";
inline constexpr std::string_view kBloodEffects = "blood_effects";
inline constexpr std::string_view kWeatherEffects = "weather_effects";
inline constexpr std::string_view kTrafficDensity = "traffic_density";
inline constexpr std::string_view kSpeedUnit = "speed_unit";

inline constexpr std::string_view kControlScheme = "control_scheme";
inline constexpr std::string_view kThrottleMode = "throttle_mode";
inline constexpr std::string_view kSteeringInversion = "steering_inversion";
inline constexpr std::string_view kGearMode = "gear_mode";
inline constexpr std::string_view kControlHintsAllowed = "control_hints_allowed";
// An entry apart from the allowed one, so the store can hold both, either or neither.
inline constexpr std::string_view kControlHintsSuppressed = "control_hints_suppressed";
inline constexpr std::string_view kSteeringSensitivity = "steering_sensitivity";
inline constexpr std::string_view kTiltCalibration = "tilt_calibration";

inline constexpr std::string_view kCash = "cash";
inline constexpr std::string_view kGold = "gold";
inline constexpr std::string_view kSpareCounter1 = "spare_counter_a";
inline constexpr std::string_view kSpareCounter2 = "spare_counter_b";
inline constexpr std::string_view kPlayerXp = "player_xp";
inline constexpr std::string_view kPlayerLevel = "player_level";
// One text for each pairing of mode and direction, so the four records never overwrite each other.
inline constexpr std::string_view kBestEndlessOneWay = "best_endless_one_way";
inline constexpr std::string_view kBestEndlessTwoWay = "best_endless_two_way";
inline constexpr std::string_view kBestTimeTrialOneWay = "best_time_trial_one_way";
inline constexpr std::string_view kBestTimeTrialTwoWay = "best_time_trial_two_way";
// Not the same entry as "cash": writing the balance leaves this total as it was, and the reverse.
inline constexpr std::string_view kTotalCashEarned = "total_cash_earned";
inline constexpr std::string_view kTotalGoldEarned = "total_gold_earned";
inline constexpr std::string_view kRidesCompleted = "rides_completed";
// The unit is part of the text, here and in the other keys ending in seconds or km. Storing
// another unit under the same key would misread the totals already saved.
inline constexpr std::string_view kTotalRideSeconds = "total_ride_seconds";
inline constexpr std::string_view kRevivesBought = "revives_bought";
inline constexpr std::string_view kTotalKm = "total_km";
inline constexpr std::string_view kTotalOppositeLaneSeconds = "total_opposite_lane_seconds";
inline constexpr std::string_view kTotalWheelieSeconds = "total_wheelie_seconds";
inline constexpr std::string_view kBestMaxSpeed = "best_max_speed";
inline constexpr std::string_view kCrashCount = "crash_count";
inline constexpr std::string_view kTotalOvertakes = "total_overtakes";
inline constexpr std::string_view kSpareCounter3 = "spare_counter_c";

inline constexpr std::string_view kSelectedBikeId = "selected_bike_id";

// The five bike prefixes end in an underscore, so an index can follow directly, as in
// "bike_owned_3". None of them is the beginning of another, so keys made from different prefixes
// cannot be equal, whatever is added.
inline constexpr std::string_view kBikeOwnedPrefix = "bike_owned_";
inline constexpr std::string_view kBikePowerUpgradePrefix = "bike_power_";
inline constexpr std::string_view kBikeHandlingUpgradePrefix = "bike_handling_";
inline constexpr std::string_view kBikeBrakingUpgradePrefix = "bike_braking_";
inline constexpr std::string_view kBikeColorPrefix = "bike_color_";

inline constexpr std::string_view kSpare3 = "spare_c";
inline constexpr std::string_view kSpare4 = "spare_d";
inline constexpr std::string_view kSpare5 = "spare_e";
inline constexpr std::string_view kSpare6 = "spare_f";

inline constexpr std::string_view kGloveUnlockedPrefix = "glove_unlocked_";
inline constexpr std::string_view kSelectedGlove = "selected_glove";

inline constexpr std::string_view kDoubleEarnings = "double_earnings";
// Flags 1 to 12 map to letters a to l without a gap, although the countdown entry stands between 8
// and 9.
inline constexpr std::string_view kSpareFlag1 = "spare_flag_a";
inline constexpr std::string_view kSpareFlag2 = "spare_flag_b";
inline constexpr std::string_view kSpareFlag3 = "spare_flag_c";
inline constexpr std::string_view kSpareFlag4 = "spare_flag_d";
inline constexpr std::string_view kSpareFlag5 = "spare_flag_e";
inline constexpr std::string_view kSpareFlag6 = "spare_flag_f";
inline constexpr std::string_view kSpareFlag7 = "spare_flag_g";
inline constexpr std::string_view kSpareFlag8 = "spare_flag_h";
inline constexpr std::string_view kCountdownSeconds = "countdown_seconds";
inline constexpr std::string_view kSpareFlag9 = "spare_flag_i";
inline constexpr std::string_view kSpareFlag10 = "spare_flag_j";
inline constexpr std::string_view kSpareFlag11 = "spare_flag_k";
inline constexpr std::string_view kSpareFlag12 = "spare_flag_l";

// The first of this pair has no number in its name, yet its text ends in "a"; number 2 ends in
// "b".
inline constexpr std::string_view kSpareRideCounter = "spare_ride_counter_a";
inline constexpr std::string_view kSpareRideFlag = "spare_ride_flag";
inline constexpr std::string_view kRunStartDate = "run_start_date";
// Easily confused with the line before it: these are two separate dates, and only the text tells
// their entries apart.
inline constexpr std::string_view kFirstRunDate = "first_run_date";
inline constexpr std::string_view kRideStartCount = "ride_start_count";
inline constexpr std::string_view kSpareRideCounter2 = "spare_ride_counter_b";

// The level prefixes have no closing underscore because kLevelSeparator goes between them and the
// index: level 3 gives "level_state#3" and "level_best_score#3".
inline constexpr std::string_view kLevelStatePrefix = "level_state";
inline constexpr std::string_view kLevelBestScorePrefix = "level_best_score";
// A whole key, not a prefix. Its sixth character is "s" where the two prefixes have an underscore,
// so it cannot equal a per-level key.
inline constexpr std::string_view kLevelsSaved = "levels_saved";

// The constant's name and its text differ, so a search for one does not find the other.
inline constexpr std::string_view kMode = "ride_mode";
inline constexpr std::string_view kTrafficDirection = "traffic_direction";
inline constexpr std::string_view kLocation = "location";
inline constexpr std::string_view kTimeOfDay = "time_of_day";

// Numbers 1 to 17 map to letters a to q; for example, 13 is "m".
inline constexpr std::string_view kUnlockClaimed1 = "unlock_claimed_a";
inline constexpr std::string_view kUnlockClaimed2 = "unlock_claimed_b";
inline constexpr std::string_view kUnlockClaimed3 = "unlock_claimed_c";
inline constexpr std::string_view kUnlockClaimed4 = "unlock_claimed_d";
inline constexpr std::string_view kUnlockClaimed5 = "unlock_claimed_e";
inline constexpr std::string_view kUnlockClaimed6 = "unlock_claimed_f";
inline constexpr std::string_view kUnlockClaimed7 = "unlock_claimed_g";
inline constexpr std::string_view kUnlockClaimed8 = "unlock_claimed_h";
inline constexpr std::string_view kUnlockClaimed9 = "unlock_claimed_i";
inline constexpr std::string_view kUnlockClaimed10 = "unlock_claimed_j";
inline constexpr std::string_view kUnlockClaimed11 = "unlock_claimed_k";
inline constexpr std::string_view kUnlockClaimed12 = "unlock_claimed_l";
inline constexpr std::string_view kUnlockClaimed13 = "unlock_claimed_m";
inline constexpr std::string_view kUnlockClaimed14 = "unlock_claimed_n";
inline constexpr std::string_view kUnlockClaimed15 = "unlock_claimed_o";
inline constexpr std::string_view kUnlockClaimed16 = "unlock_claimed_p";
inline constexpr std::string_view kUnlockClaimed17 = "unlock_claimed_q";

// The order C, B, D, A is not alphabetical, but each letter matches its own text. Sorting the
// lines would break the match with the order of SaveKeys.
inline constexpr std::string_view kPromptCSeen = "prompt_c_seen";
inline constexpr std::string_view kPromptBSeen = "prompt_b_seen";
inline constexpr std::string_view kPromptDSeen = "prompt_d_seen";
inline constexpr std::string_view kPromptASeen = "prompt_a_seen";
inline constexpr std::string_view kSpareHintFlag = "spare_hint_flag";
inline constexpr std::string_view kRideHintASeen = "ride_hint_a_seen";
inline constexpr std::string_view kRideHintBSeen = "ride_hint_b_seen";
inline constexpr std::string_view kRideHintCSeen = "ride_hint_c_seen";
inline constexpr std::string_view kHighSpeedHintSeen = "high_speed_hint_seen";
inline constexpr std::string_view kRideHintDSeen = "ride_hint_d_seen";
inline constexpr std::string_view kCareerSpeedHintSeen = "career_speed_hint_seen";

inline constexpr std::string_view kSpare7 = "spare_g";
inline constexpr std::string_view kSpare8 = "spare_h";
inline constexpr std::string_view kSpare9 = "spare_i";

// Begins with the whole of kSpare9's text, "spare_i", but cannot collide with it: the prefix alone
// has 11 characters and that key has 7.
inline constexpr std::string_view kSparePrefix = "spare_item_";
// An index follows, as in "rider_outfit_2"; an entry never written reads as kIndexedStringDefault.
inline constexpr std::string_view kIndexedStringPrefix = "rider_outfit_";
// Named after the kind of value, while the text says what is stored; the text is what existing
// saves depend on.
inline constexpr std::string_view kPlainInt = "selected_rider";
}  // namespace Keys

}  // namespace game::SaveTexts
