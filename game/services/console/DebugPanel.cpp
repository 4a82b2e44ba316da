/*
 * Turns log messages into lines of a scrolling list. A message from the main thread goes straight
 * to Capture, one from another thread waits in pending_ until Update, and Capture picks the
 * category and calls Log. Log finds the line by name and category or makes it, then UpdateLine
 * writes its text, height and visibility. The tables, main and making_ are static and the mutex
 * guards only pending_, so Log belongs on the main thread.
 */
#include "game/services/console/DebugPanel.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/resources/ConsoleLayout.h"
#include "game/resources/ConsoleTexts.h"

namespace game {

namespace {

namespace L = ConsoleLayout;
namespace T = ConsoleTexts;

// Marks the making of a line or category for as long as it lives.
class Making {
public:
    // The destructor clears the flag on every way out of the scope, including Log's early return
    // when no line could be made. It sets false and doesn't restore an earlier value, so the flag
    // has to be tested before a Making is created, as Log does.
    explicit Making(bool& flag) : flag_(flag) { flag_ = true; }
    ~Making() { flag_ = false; }
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;

private:
    bool& flag_;
};

// The button's target graphic comes first, since it may sit on another object; the image on the
// button's own object is used when that graphic is missing or isn't an image.
engine::Image* ImageOf(engine::Button* button) {
    if (button == nullptr) return nullptr;
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.Get())) return image;
    return button->gameObject()->GetComponent<engine::Image>();
}

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The first T on the object or under it, active or not (a closed console still makes lines).
template <class T>
T* FindInTree(engine::Object& object) {
    if (T* own = object.GetComponent<T>()) return own;
    for (engine::Transform* child : object.transform().children()) {
        if (T* found = FindInTree<T>(*child->gameObject())) return found;
    }
    return nullptr;
}

int TextLines(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

std::string DebugPanel::NameOf(const std::string& stackTrace, const std::string& message) {
    return std::to_string(std::hash<std::string>{}(stackTrace + message));
}

engine::Color DebugPanel::CategoryColour(const std::string& category) {
    if (category == T::kErrorCategory) return L::kErrorColour;
    if (category == T::kWarningCategory) return L::kWarningColour;
    return L::kOtherColour;
}

void DebugPanel::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    main = this;
    // main already points here, but Log ignores a console whose destruction was requested, and
    // subscription_ stays 0, so OnDestroy has nothing to unsubscribe.
    if (onlyInDebugMode && !engine::Application::isDebugBuild) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (engine::CanvasGroup* g = group.Get()) g->gameObject()->SetActive(true);
    SetActive(unlockPanel.Get(), true);

    // The listeners hold a Ref and look it up at each click, so a click that finds no panel does
    // nothing.
    const engine::Ref<DebugPanel> self(this);
    const auto bind = [self](engine::Button* button, void (DebugPanel::*handler)()) {
        if (button == nullptr) return;
        button->onClick.AddListener([self, handler] {
            if (DebugPanel* panel = self.Get()) (panel->*handler)();
        });
    };
    bind(clearButton.Get(), &DebugPanel::ClearLog);
    bind(lockButton.Get(), &DebugPanel::LockConsole);
    bind(unlockButton.Get(), &DebugPanel::UnlockConsole);
    bind(deflogButton.Get(), &DebugPanel::ToggleDefaultLog);
    if (engine::Button* close = closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (DebugPanel* panel = self.Get()) panel->gameObject()->SetActive(false);
        });
    }
    if (engine::Image* image = ImageOf(deflogButton.Get())) image->color = L::kLogCaptured;

    // Recorded before subscribing, because OnLogMessage compares against it from the first message
    // on.
    mainThread_ = std::this_thread::get_id();
    subscription_ = engine::Log::Subscribe(
        [this](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            OnLogMessage(message, stackTrace, type);
        });
}

void DebugPanel::OnDestroy() {
    // The subscription's callback holds a bare this pointer, so it must not outlive the component.
    if (subscription_ != 0) engine::Log::Unsubscribe(subscription_);
    subscription_ = 0;
    lines_.clear();
    categories_.clear();
}

void DebugPanel::OnLogMessage(const std::string& message, const std::string& stackTrace, engine::LogType type) {
    if (std::this_thread::get_id() != mainThread_) {
        // The console's objects belong to the main thread: the line is made on its next frame.
        const std::lock_guard<std::mutex> lock(pendingMutex_);
        pending_.push_back({message, stackTrace, type});
        return;
    }
    Capture(message, stackTrace, type);
}

void DebugPanel::Update() {
    std::vector<Pending> due;
    {
        // The lock covers only the swap, so logging threads never wait while lines are made. A
        // message queued during the loop below is taken on the next frame.
        const std::lock_guard<std::mutex> lock(pendingMutex_);
        due.swap(pending_);
    }
    for (const Pending& p : due) Capture(p.message, p.stackTrace, p.type);
}

void DebugPanel::Capture(const std::string& message, const std::string& stackTrace, engine::LogType type) {
    // The switch stops only messages coming from the engine's log; a direct call to Log still
    // makes a line.
    if (isEngineLogIgnored || making_) return;
    // The name covers the stack trace in every category, though only errors, exceptions and
    // warnings show it. The same plain text logged from two places therefore gives two lines.
    const std::string name = NameOf(stackTrace, message);
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception: Log(name, T::kErrorCategory, stackTrace, message); break;
        case engine::LogType::Warning: Log(name, T::kWarningCategory, stackTrace, message); break;
        default: Log(name, T::kLogCategory, message); break;
    }
}

void DebugPanel::Log(const std::string& name, const std::string& category, const std::string& stackTrace,
                     const std::string& message) {
    Log(name, category, message + T::kTraceSeparator + stackTrace);
}

void DebugPanel::Log(const std::string& name, const std::string& category, const std::string& message) {
    DebugPanel* console = main.Get();
    if (console == nullptr || console->isDestroyRequested() || making_) return;
    // Stays set until UpdateLine has returned, so a message logged while the line is made or laid
    // out can't come back in and change the tables halfway.
    const Making making(making_);
    // The category is part of the key: one name logged as a warning and as an error gives two
    // lines.
    const std::string key = name + T::kKeySeparator + category;
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        std::optional<LogLine> made = console->CreateLogLine(name, category);
        // Nothing was stored, so the next message with this key tries again to make the line.
        if (!made) return;
        it = lines_.emplace(key, std::move(*made)).first;
    }
    it->second.message = message;
    UpdateLine(it->second);
}

std::optional<LogLine> DebugPanel::CreateLogLine(const std::string& name, const std::string& category) {
    engine::RectTransform* content = logContent.Get();
    engine::Object* object = content != nullptr ? engine::Object::Instantiate(textItemPrefab, content) : nullptr;
    if (object == nullptr) return std::nullopt;
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    LogLine line{name, category, {}, FindInTree<engine::Text>(*object)};
    if (engine::Text* label = line.label.Get()) label->color = CategoryColour(category);
    // The category has to exist before UpdateLine runs, since a line without one counts as visible
    // and would show even when new categories start hidden.
    if (!categories_.contains(category)) CreateCategory(category);
    if (engine::ScrollRect* view = scrollView.Get()) {
        // Read before the new line is laid out, while the position still tells whether the player
        // was at the bottom. The or keeps an earlier yes when several lines arrive in one frame.
        followNewest_ = followNewest_ || (!view->dragging() && view->verticalNormalizedPosition() <= 0.01f);
    }
    return line;
}

engine::Object* DebugPanel::LineObjectOf(const LogLine& line) {
    engine::Text* label = line.label.Get();
    if (label == nullptr) return nullptr;
    const engine::Transform* content = main ? main->logContent.Get() : nullptr;
    engine::Object* object = label->gameObject();
    // Climbs until the parent is the content: for a text inside a row inside the content, it takes
    // one step and returns the row.
    while (object->transform().parent() != nullptr && object->transform().parent() != content) {
        object = object->transform().parent()->gameObject();
    }
    return object;
}

void DebugPanel::CreateCategory(const std::string& name) {
    LogCategory category{name, !hideNewCategories, {}};
    engine::RectTransform* content = categoryContent.Get();
    engine::Object* object = content != nullptr ? engine::Object::Instantiate(categoryItemPrefab, content) : nullptr;
    if (object != nullptr) {
        object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        category.button = object->GetComponent<engine::Button>();
        if (auto* label = FindInTree<engine::Text>(*object)) label->text = name;
        if (engine::Image* image = ImageOf(category.button.Get())) {
            image->color = CategoryColour(name).WithAlpha(category.visible ? 1.0f : L::kHiddenCategoryAlpha);
        }
        if (engine::Button* button = category.button.Get()) {
            const engine::Ref<DebugPanel> self(this);
            // The name is captured by value, as the parameter is a reference that may be gone when
            // the button is clicked.
            button->onClick.AddListener([self, name] {
                if (DebugPanel* panel = self.Get()) panel->ToggleCategory(name);
            });
        }
    }
    // Stored even when no button could be made, so the category's visibility still applies to its
    // lines.
    categories_.emplace(name, std::move(category));
}

void DebugPanel::ToggleCategory(const std::string& name) {
    auto it = categories_.find(name);
    if (it == categories_.end()) return;
    LogCategory& category = it->second;
    category.visible = !category.visible;
    if (engine::Image* image = ImageOf(category.button.Get())) {
        // Only the alpha changes, so the button keeps its category's colour.
        image->color = image->color.WithAlpha(category.visible ? 1.0f : L::kHiddenCategoryAlpha);
    }
    for (auto& [key, line] : lines_) {
        if (line.category != name) continue;
        // Hidden lines stay in the table and go on being updated, so showing them again reveals
        // their latest text.
        if (engine::Object* object = LineObjectOf(line)) object->SetActive(category.visible);
    }
}

void DebugPanel::UpdateLine(LogLine& line) {
    engine::Text* label = line.label.Get();
    engine::Object* object = LineObjectOf(line);
    if (label == nullptr || object == nullptr) return;
    label->text = line.name + T::kLabelSeparator + line.message;
    // One text line a line of the message: the list stacks the lines at their heights.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform())) {
        // The finished label is counted, stack trace included: text with two line breaks is three
        // lines high, plus padding above and below.
        const float height = static_cast<float>(TextLines(label->text)) * L::kLineTextHeight + 2.0f * L::kLinePadding;
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
    const auto category = categories_.find(line.category);
    object->SetActive(category == categories_.end() || category->second.visible);
}

void DebugPanel::LateUpdate() {
    if (!followNewest_) return;
    // Cleared before the checks, so a request that meets a dragging player is dropped and doesn't
    // pull the view down later.
    followNewest_ = false;
    engine::ScrollRect* view = scrollView.Get();
    if (view == nullptr || view->dragging()) return;
    // The layout must take in the new lines first; otherwise the bottom would be that of the old,
    // shorter content.
    engine::Canvas::ForceUpdateCanvases();
    view->SetVerticalNormalizedPosition(0.0f);
}

void DebugPanel::ClearLog() {
    for (auto& [key, line] : lines_) {
        // The labels in the table are the way to the objects, so these are destroyed before it is
        // emptied. Categories and their visibility stay.
        if (engine::Object* object = LineObjectOf(line)) engine::Object::Destroy(object);
    }
    lines_.clear();
}

void DebugPanel::LockConsole() { ShowLocked(true); }

void DebugPanel::UnlockConsole() { ShowLocked(false); }

// Log capture isn't touched, so lines go on arriving while the console is locked.
void DebugPanel::ShowLocked(bool locked) {
    isLocked = locked;
    SetActive(controlPanel.Get(), !locked);
    if (engine::RectTransform* categories = categoryContent.Get()) categories->gameObject()->SetActive(!locked);
    SetActive(unlockPanel.Get(), locked);
    if (engine::CanvasGroup* g = group.Get()) {
        g->alpha = locked ? L::kLockedAlpha : 1.0f;
        g->blocksRaycasts = !locked;
    }
}

void DebugPanel::ToggleDefaultLog() {
    isEngineLogIgnored = !isEngineLogIgnored;
    if (engine::Image* image = ImageOf(deflogButton.Get())) {
        image->color = isEngineLogIgnored ? L::kLogIgnored : L::kLogCaptured;
    }
}

void DebugPanel::ToggleServicesPanel() {
    servicesPanelShown = !servicesPanelShown;
    SetActive(servicesPanel.Get(), servicesPanelShown);
}

// Resets the static state only: a console still alive keeps its subscription and its line objects.
void DebugPanel::ResetToClassDefaults() {
    main = nullptr;
    lines_.clear();
    categories_.clear();
    making_ = false;
}

}  // namespace game
