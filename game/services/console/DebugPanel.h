#pragma once
// The debug log console: every message of the engine's log as a line in a scrolling list,
// coloured by its category (errors, warnings, other messages). A message logged again from the
// same place (same text and stack trace) updates its line, which keeps its first place. Each
// category has a button that shows or hides its lines (a category seen for the first time
// starts hidden when `hideNewCategories` says so). The console can be locked (dimmed, touches
// pass through to the game), unlocked, cleared and closed (its object is deactivated; lines are
// still made meanwhile), and its capture of the engine's log switched off.
//
// It lives on an object that survives scene changes; outside debug builds (with
// `onlyInDebugMode`) it removes itself at once and captures nothing. A message logged while a
// line is being made (by the engine code that makes it) is dropped rather than making a line
// inside a line; one logged on another thread waits for the console's next frame.
// Works in: Awake (keeps the object, removes it outside debug builds, binds the buttons,
// subscribes to the log), Update (lines logged on other threads), OnDestroy (unsubscribes,
// empties the tables).
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/services/console/LogCategory.h"
#include "game/services/console/LogLine.h"

namespace engine {
class Button;
class CanvasGroup;
class Object;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class DebugPanel : public engine::Component {
public:
    DebugPanel() = default;
    // One console a game: its tables and its subscription are not copied.
    DebugPanel(const DebugPanel&) = delete;

    // --- set in the scene ---
    bool onlyInDebugMode = true;
    bool hideNewCategories = true;
    // Template paths of a line (a text element under it) and of a category button (an image
    // and a text label).
    std::string textItemPrefab;
    std::string categoryItemPrefab;
    engine::Ref<engine::RectTransform> logContent;
    engine::Ref<engine::RectTransform> categoryContent;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Object> controlPanel;
    engine::Ref<engine::Object> unlockPanel;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> lockButton, unlockButton, clearButton, deflogButton, closeButton;
    engine::Ref<engine::Object> servicesPanel;

    // --- state ---
    static inline engine::Ref<DebugPanel> main;
    bool isEngineLogIgnored = false;
    bool isLocked = false;
    bool servicesPanelShown = false;

    void OnLogMessage(const std::string& message, const std::string& stackTrace, engine::LogType type);
    // Adds or updates the line `name` of `category`: the four-argument form shows the stack
    // trace under the message.
    static void Log(const std::string& name, const std::string& category, const std::string& stackTrace,
                    const std::string& message);
    static void Log(const std::string& name, const std::string& category, const std::string& message);

    void ClearLog();
    void LockConsole();
    void UnlockConsole();
    void ToggleDefaultLog();
    void ToggleServicesPanel();

    // The tables (shared by the class, as the console's lines outlive scene changes).
    static const std::map<std::string, LogLine>& lines() { return lines_; }
    static const std::map<std::string, LogCategory>& categories() { return categories_; }
    // The name a message gets from its stack trace and text (stable within a run).
    static std::string NameOf(const std::string& stackTrace, const std::string& message);
    static engine::Color CategoryColour(const std::string& category);

    static void ResetToClassDefaults();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::optional<LogLine> CreateLogLine(const std::string& name, const std::string& category);
    // The line's own object (the one made under the content).
    static engine::Object* LineObjectOf(const LogLine& line);
    void CreateCategory(const std::string& name);
    void ToggleCategory(const std::string& name);
    // Locked: dimmed, touches pass through, only the unlock panel answers.
    void ShowLocked(bool locked);
    static void UpdateLine(LogLine& line);
    void Capture(const std::string& message, const std::string& stackTrace, engine::LogType type);

    static inline std::map<std::string, LogLine> lines_;
    static inline std::map<std::string, LogCategory> categories_;
    // True while a line or a category is being made.
    static inline bool making_ = false;

    // A line was added while the view showed its newest lines: show the newest again.
    bool followNewest_ = false;
    int subscription_ = 0;
    std::thread::id mainThread_;
    struct Pending {
        std::string message, stackTrace;
        engine::LogType type;
    };
    std::mutex pendingMutex_;
    std::vector<Pending> pending_;
};

}  // namespace game
