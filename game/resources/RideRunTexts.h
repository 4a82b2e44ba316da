#pragma once
// Texts of a ride started from outside the menu: why a requested ride cannot be ridden, and the
// summary that a headless ride prints at its end.
namespace game::RideRunTexts {

// The random stream of the menu's location draw for the modes other than career.
inline constexpr const char* kLocationDrawStream = "ride location";

// --- the ride's input script: presses of on-screen controls by name --------------------------
inline constexpr const char* kControlEvent = "control";
inline constexpr const char* kControlDown = "down";
inline constexpr const char* kControlUp = "up";
inline constexpr const char* kControlLinePrefix = "line ";
// Followed by the word as the script has it, quoted and escaped.
inline constexpr const char* kControlBadTime = "an event starts with its time in seconds (0 or more), not ";
inline constexpr const char* kControlShape = "'control' takes down/up and the name of an on-screen control";
inline constexpr const char* kControlBadAction = "'control' takes down or up, not ";
// After "line N: '<control>'".
inline constexpr const char* kControlMissing = " is not on the screen; the press is skipped";
inline constexpr const char* kControlNotHeld = " is not held; the release is skipped";

// --- a request that cannot be ridden (each message starts with the option it is about) ---------
// printf: the option, the mode's name.
inline constexpr const char* kCareerSetsItsOwn =
    "%s: a career level sets its own location, time of day and traffic direction; leave it out, or "
    "ride --mode %s";
inline constexpr const char* kLevelsOnlyInCareer = "%s: only career rides have levels (this ride is %s)";
inline constexpr const char* kTrafficOnlyInRelax = "%s: only relax rides take a traffic density (this ride is %s)";
// printf: the option, the level asked for, the number of levels.
inline constexpr const char* kNoSuchLevel = "%s: there is no level %d; the career has levels 1 to %d";
// printf: the option, the id asked for, then the ids there are.
inline constexpr const char* kNoSuchBike = "%s: no bike has the id %d; the bikes are %s";
inline constexpr const char* kIdJoin = ", ";

// --- where the ride stopped -------------------------------------------------------------------
inline constexpr const char* kStopCompletedWithStar = "completed, with a star";
inline constexpr const char* kStopCompleted = "completed";
inline constexpr const char* kStopFailed = "not completed";
inline constexpr const char* kStopEnded = "ended";
// printf: the frame limit.
inline constexpr const char* kStopFrameLimit = "stopped by the frame limit (%d frames) before the results";
// printf: the scene the ride went to.
inline constexpr const char* kStopLeft = "left the ride for the scene '%s' before the results";
inline constexpr const char* kStopNoRideScene = "the ride scene did not start";
inline constexpr const char* kStopRunStopped = "stopped before the results (the window was closed, or the game was told to quit)";

// --- the summary ------------------------------------------------------------------------------
inline constexpr const char* kNotMeasured = "-";
inline constexpr const char* kNoLevel = "-";
inline constexpr const char* kSecondsSuffix = " s";
inline constexpr const char* kMetresSuffix = " m";
// printf: title, scene, mode, level, location, time of day, direction, result, score,
// distance, time, overtakes, cash earned, crashes, frames, game seconds, seed, hash.
inline constexpr const char* kSummaryFormat =
    "%s ride: %s\n"
    "  mode:        %s\n"
    "  level:       %s\n"
    "  road:        %s, %s, %s\n"
    "  result:      %s\n"
    "  score:       %s\n"
    "  distance:    %s\n"
    "  time:        %s\n"
    "  overtakes:   %s\n"
    "  cash earned: %s\n"
    "  crashes:     %d\n"
    "  frames:      %d (%s of game time)\n"
    "  seed:        %llu\n"
    "  state hash:  %016llx\n";
// The save line after the summary; printf: the store file.
inline constexpr const char* kSavedTo = "  save file:   %s\n";
inline constexpr const char* kNotSaved = "  save file:   %s: nothing of this ride is kept\n";
// After the save line of a ride whose saves did not all reach the file; printf: the cash earned,
// the number of changes not saved.
inline constexpr const char* kNotSavedWhat =
    "  not saved:   this ride's results: %s cash earned, its result and its counters (%d change(s) in all)\n";

}  // namespace game::RideRunTexts
