#pragma once
// Words of the career levels' objective texts and the career table's log lines.
namespace game::LevelTexts {

// Objective texts, assembled as: lead, number, middle, seconds, seconds ending.
inline constexpr const char* kFinishInTimeObjective = "Reach the finish before the time runs out";
inline constexpr const char* kOvertakesLead = "Overtake ";
inline constexpr const char* kOvertakesMiddle = " cars in ";
inline constexpr const char* kComboLead = "Reach a combo of ";
inline constexpr const char* kComboMiddle = " in ";
inline constexpr const char* kDistanceLead = "Ride ";
// Unit texts follow the distance and lead into the seconds.
inline constexpr const char* kKilometresUnit = " km in ";
inline constexpr const char* kMilesUnit = " miles in ";
inline constexpr const char* kSecondsEnding = " seconds";

// The number format of second counts and other values of the ride's timers: this many decimals
// after a decimal point, whatever the locale (Utility::FormatSecondsNumber).
inline constexpr int kSecondsNumberDecimals = 1;

// Diagnostic log lines.
inline constexpr const char* kCurrentLevelLogPrefix = "Current career level index: ";
inline constexpr const char* kZeroDivisorWarning = "Level difficulty has a zero time divisor; using ";
inline constexpr const char* kNoBikeToGradeWarning =
    "No selected bike to grade the career levels against; grading skipped";
inline constexpr const char* kLevelIndexOutOfRangeWarning = "Career level index out of range: ";
inline constexpr const char* kEmptyTableError = "The career level table is empty";
inline constexpr const char* kDuplicateTableWarning = "A second career level table was created; it is removed";

}  // namespace game::LevelTexts
