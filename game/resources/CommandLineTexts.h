/*
 * Holds the command line's wording as compile-time strings: option names, value placeholders,
 * group titles, help and error messages. Nothing here parses, checks or formats; limits and
 * defaults quoted in the help are only words and must be kept equal to the code that applies them.
 * Some constants are fragments meant to be joined around a value or filled in by printf, so their
 * quotes, spaces and leading punctuation are part of how they fit together. Being inline
 * constexpr, they can be included in many sources without duplicate definitions.
 */
#pragma once
// Texts of the overtake executable's command line: the help of every option and the messages
// of a run that cannot start.
namespace game::CommandLineTexts {

inline constexpr const char* kProgramName = "overtake";
// Adjacent literals are joined with nothing between them, so the space closing each piece keeps
// the words apart. The option names are spelled out here and do not follow a change to the
// constants below.
inline constexpr const char* kDescription =
    "Overtake: ride a motorbike through traffic. Opens a window where a display exists; --headless "
    "runs without one and prints a summary; --ride starts a ride straight away.";

// Option names (kept as the players know them) and their value names.
inline constexpr const char* kHeadlessOption = "--headless";
// The leading dashes belong to the name. Help and error texts repeat this one literally, so a
// rename has to reach them too.
inline constexpr const char* kDataDirOption = "--data-dir";
inline constexpr const char* kFramesOption = "--frames";
inline constexpr const char* kAddCashOption = "--add-cash";
inline constexpr const char* kAddGoldOption = "--add-gold";
inline constexpr const char* kScreenshotOption = "--screenshot";
inline constexpr const char* kInputScriptOption = "--input-script";
inline constexpr const char* kServicesOption = "--services";
inline constexpr const char* kSeedOption = "--seed";
inline constexpr const char* kRideOption = "--ride";
inline constexpr const char* kModeOption = "--mode";
inline constexpr const char* kLevelOption = "--level";
inline constexpr const char* kLocationOption = "--location";
inline constexpr const char* kTimeOption = "--time";
inline constexpr const char* kDirectionOption = "--direction";
inline constexpr const char* kTrafficOption = "--traffic";
inline constexpr const char* kBikeOption = "--bike";
inline constexpr const char* kControlsOption = "--controls";
inline constexpr const char* kAllowLoopbackHttpOption = "--allow-loopback-http";
inline constexpr const char* kAllowLoopbackHttpVariable = "OVERTAKE_ALLOW_LOOPBACK_HTTP";
// The help texts use these placeholder words themselves, as in "write the last frame to FILE" or
// "at most N frames", so changing one here alone leaves the help speaking of a value it never
// introduces.
inline constexpr const char* kFileValue = "FILE";
inline constexpr const char* kPathValue = "PATH";
inline constexpr const char* kCountValue = "N";
inline constexpr const char* kPercentValue = "PERCENT";
inline constexpr const char* kIdValue = "ID";
inline constexpr const char* kNameValue = "NAME";

// Option groups in the help.
inline constexpr const char* kRunGroup = "Running";
inline constexpr const char* kSaveGroup = "Saved game";
// The title promises that nothing is saved. An option that writes to the saved game, such as the
// cash and gold ones, would make it untrue if listed here.
inline constexpr const char* kRideGroup = "Ride (the menu's choices, for this run; nothing of them is saved)";

inline constexpr const char* kHeadlessHelp =
    "Run without a window and without sound, and print a summary (of the ride, with --ride)";
inline constexpr const char* kDataDirHelp =
    "Keep the saved game in the folder PATH (default: $OVERTAKE_DATA_DIR, else $XDG_DATA_HOME/overtake, "
    "else ~/.local/share/overtake)";
// The half hour follows from 60 frames a second: 108000 / 60 = 1800 seconds. The two figures must
// change together.
inline constexpr const char* kFramesHelp =
    "Frames to play (default: 120 headless or for a screenshot, until the window is closed otherwise); "
    "a ride stops at its results, after at most N frames (headless default 108000: half an hour)";
inline constexpr const char* kScreenshotHelp =
    "Play offscreen (no display needed) for --frames frames and write the last frame to FILE as a PNG";
inline constexpr const char* kInputScriptHelp =
    "Feed timed key, axis and pointer events from FILE, a text file of at most 1 MiB (see "
    "engine/input/InputScript.h); in a ride also presses of on-screen controls by name (see "
    "game/scenes/RideControlScript.h)";
inline constexpr const char* kServicesHelp =
    "Play the mobile services (advertisements, consent, analytics, remote settings, messaging, "
    "permission, reachability, the clock of a headless run) as the JSON scenario in FILE says "
    "(fields in README.md)";
inline constexpr const char* kAllowLoopbackHttpHelp =
    "Also fetch plain http from 127.0.0.1, for trying a feed or pictures served on this machine "
    "(otherwise only https is fetched)";
inline constexpr const char* kEmptyFile = "the file name is empty";
// The upper bound is 2^64 - 1, the largest unsigned 64-bit value; a signed 64-bit integer could
// not hold it.
inline constexpr const char* kSeedHelp =
    "Seed every random stream with N (0 to 18446744073709551615), so a run can be played again "
    "exactly; a ride without it takes a new seed and prints it";
inline constexpr const char* kRideHelp = "Start a ride straight away instead of the menu";
inline constexpr const char* kModeHelp = "Mode of the ride (default: the saved one; career when --level is given)";
inline constexpr const char* kLevelHelp = "Career level to ride, as the career numbers them (default: the furthest unlocked)";
inline constexpr const char* kLocationHelp = "Where to ride, outside career (default: a random location, as the menu picks)";
inline constexpr const char* kTimeHelp = "Time of day, outside career (default: the saved one)";
inline constexpr const char* kDirectionHelp = "Traffic direction, outside career (default: the saved one)";
inline constexpr const char* kTrafficHelp = "Traffic density of a relax ride, in percent (default: the saved one)";
inline constexpr const char* kBikeHelp = "Ride the bike with this catalogue id (default: the selected bike)";
// Names and numbers repeat the rows of ControlOptionTable, where for example 2 is
// buttons-first-person. A row added or renumbered there must be copied here by hand.
inline constexpr const char* kControlsHelp =
    "Control option for this run, by name or number: buttons (0), handlebar (1), buttons-first-person (2), "
    "handlebar-first-person (3), tilt (4); the saved option stays as it is";
inline constexpr const char* kAddCashHelp = "Add N cash after start-up and save it (the next run starts with it)";
inline constexpr const char* kAddGoldHelp = "Add N gold after start-up and save it";

// A refused number: "'<value>" + kNotAWholeNumber + "<min>" + kRangeJoin + "<max>".
inline constexpr const char* kNotAWholeNumber = "' is not a whole number from ";
// Serves both the refusal and the help. With the value 12x and a range of 1 to 9, the refusal
// reads "'12x' is not a whole number from 1 to 9"; the opening quote comes from the caller, the
// closing one from kNotAWholeNumber.
inline constexpr const char* kRangeJoin = " to ";
// The help's description of a number's range: kWholeNumberLead + "<min>" + kRangeJoin + "<max>".
inline constexpr const char* kWholeNumberLead = "whole number from ";
// A refused name: "'<value>" + kNotOneOf + the names joined by kChoiceJoin.
inline constexpr const char* kNotOneOf = "' is not one of ";
inline constexpr const char* kChoiceJoin = ", ";
inline constexpr const char* kOneOfLead = "one of ";
// Already carries its range, unlike kNotAWholeNumber, so only the opening quote and the value go
// in front.
inline constexpr const char* kSeedRange = "' is not a whole number from 0 to 18446744073709551615";
inline constexpr const char* kSeedLead = "whole number from 0 to 18446744073709551615";
inline constexpr const char* kEmptyDataDir = "the folder is empty; give a folder, for example --data-dir ~/overtake-saves";
// Printed after the reason a command line was refused.
inline constexpr const char* kSeeHelp = "Run 'overtake --help' for the options.";
// Every message of the executable starts with this.
inline constexpr const char* kMessagePrefix = "overtake: ";

inline constexpr const char* kNoDataDir =
    "there is no home folder to keep the saved game in (neither HOME nor XDG_DATA_HOME is set); "
    "give a folder with --data-dir PATH";
// printf format: the data folder, then the other copy's process id.
inline constexpr const char* kDataDirInUse =
    "the data folder %s is in use by another running copy of the game%s; quit that copy first, or "
    "start this one with another --data-dir";
// printf format of the process id put into kDataDirInUse when it is known, and the words put
// there when it is not.
inline constexpr const char* kOtherProcess = " (process %ld)";
// Starts with a space because kDataDirInUse has none before its second %s. It takes no argument,
// whereas kOtherProcess must first be formatted with a long: 4242 gives "game (process 4242); quit
// that copy first".
inline constexpr const char* kOtherProcessUnknown = " (its process cannot be found)";
// Opens with a semicolon because it continues a sentence giving the reason, and tells the player
// that the run goes on.
inline constexpr const char* kNoLock = "; running without a lock on the data folder";

}  // namespace game::CommandLineTexts
