#pragma once
// Texts of the debug log console: its categories, separators, buttons, objects and templates,
// and the labels of its services panel.
#include <cstddef>

namespace game::ConsoleTexts {

// --- categories of lines ---
inline constexpr const char* kErrorCategory = "Error";
inline constexpr const char* kWarningCategory = "Warning";
inline constexpr const char* kLogCategory = "Log";

// --- separators ---
// Joins a line's name and category into its key.
inline constexpr const char* kKeySeparator = "|";
// Between a message and its stack trace.
inline constexpr const char* kTraceSeparator = "\n";
// Between a line's name and its message on screen.
inline constexpr const char* kLabelSeparator = ": ";

// --- buttons ---
inline constexpr const char* kLockLabel = "Lock";
inline constexpr const char* kUnlockLabel = "Console";
inline constexpr const char* kClearLabel = "Clear";
inline constexpr const char* kDefaultLogLabel = "Engine log";
inline constexpr const char* kServicesLabel = "Services";
inline constexpr const char* kCloseLabel = "Close";
inline constexpr const char* kShowPromotionLabel = "Open promotion";

// --- objects and templates ---
inline constexpr const char* kConsoleObject = "DebugConsole";
inline constexpr const char* kLineTemplate = "Console/LogLine";
inline constexpr const char* kCategoryTemplate = "Console/CategoryButton";
inline constexpr const char* kGroup = "Console";
inline constexpr const char* kControlPanel = "ControlPanel";
inline constexpr const char* kUnlockPanel = "UnlockPanel";
inline constexpr const char* kScrollView = "ScrollView";
inline constexpr const char* kLogContent = "Lines";
inline constexpr const char* kCategoryContent = "Categories";
inline constexpr const char* kServicesPanel = "ServicesPanel";
inline constexpr const char* kLockButton = "LockButton";
inline constexpr const char* kUnlockButton = "UnlockButton";
inline constexpr const char* kClearButton = "ClearButton";
inline constexpr const char* kDefaultLogButton = "EngineLogButton";
inline constexpr const char* kServicesButton = "ServicesButton";
inline constexpr const char* kCloseButton = "CloseButton";
inline constexpr const char* kShowPromotionButton = "OpenPromotionButton";

// --- the services panel: one label a line, followed by the value ---
inline constexpr const char* kServicesTitle = "Online services";
inline constexpr const char* kOnlineReady = "Services ready: ";
inline constexpr const char* kInternet = "Internet: ";
inline constexpr const char* kFeedLink = "Feed link: ";
inline constexpr const char* kPromotionSwitch = "Promotion on: ";
inline constexpr const char* kPromotionCounter = "Promotion every: ";
inline constexpr const char* kPromotionLoaded = "Feed loaded: ";
inline constexpr const char* kPromotedGame = "Promoted game: ";
inline constexpr const char* kShownCount = "Shown: ";
inline constexpr const char* kYes = "yes";
inline constexpr const char* kNo = "no";
inline constexpr const char* kNone = "none";
// Values longer than this many characters are cut to it, ending in kCut.
inline constexpr std::size_t kLongestValue = 30;
inline constexpr const char* kCut = "...";

}  // namespace game::ConsoleTexts
