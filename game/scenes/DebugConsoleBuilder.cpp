/*
 * Builds the debug console's canvas and hands its pieces to DebugPanel. Build creates the object,
 * switches it off, adds the panel component, lets the helpers create controls, log view, category
 * strip and services panel and store them in its fields, and then switches it on. Log lines and
 * category buttons are not placed here: they are registered as templates, and DebugPanel gets
 * their names. The console starts locked, with its window letting touches through and the control,
 * category and services parts hidden.
 */
#include "game/scenes/DebugConsoleBuilder.h"

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/resources/ConsoleLayout.h"
#include "game/resources/ConsoleTexts.h"
#include "game/resources/HudLayout.h"
#include "game/scenes/UiParts.h"
#include "game/services/console/DebugPanel.h"
#include "game/services/console/ServicesStatus.h"
#include "game/services/promotion/CrossPromoButton.h"

namespace game::DebugConsoleBuilder {

namespace {

namespace L = ConsoleLayout;
namespace T = ConsoleTexts;
using engine::Vector2;

void BuildLine(engine::Object& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // The padding is added twice because the text is inset above and below: a text height of 20
    // with padding 4 gives a line of 28 and leaves the text its 20.
    rect->SetSizeDelta({0.0f, L::kLineTextHeight + 2.0f * L::kLinePadding});
    UiParts::AddImage(rect, L::kLineBackground);
    engine::RectTransform* inset = UiParts::Fill(*rect, "Text");
    inset->SetOffsetMin({L::kLinePadding, L::kLinePadding});
    inset->SetOffsetMax({-L::kLinePadding, -L::kLinePadding});
    engine::Text* label = UiParts::AddText(inset, "", L::kLineFontSize, engine::TextAnchor::UpperLeft);
    // The line's height is fixed, so text that does not fit is cut off instead of running over the
    // next line.
    label->verticalOverflow = engine::VerticalWrapMode::Truncate;
}

// Built with an empty label and a button without a click action; whoever instantiates the template
// has to supply both.
void BuildCategoryButton(engine::Object& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(L::kCategoryButton);
    engine::Image* body = UiParts::AddPanel(rect, engine::Color::White(), engine::SpriteId::Pill);
    body->raycastTarget = true;
    root.AddComponent<engine::Button>();
    UiParts::AddText(UiParts::Fill(*rect, "Label"), "", L::kButtonFontSize, engine::TextAnchor::MiddleCenter,
                     L::kCategoryText, true);
}

engine::Button* ControlButton(engine::RectTransform& row, const char* name, const char* label, int index,
                              std::function<void()> onClick) {
    // Buttons stand in a row by index: with a left edge of 10, a width of 100 and a gap of 8,
    // index 2 starts at 226. Indices must not repeat, or two buttons cover each other.
    const float x = L::kLinesLeft + static_cast<float>(index) * (L::kControlButton.x + L::kControlButtonGap);
    engine::RectTransform* rect =
        UiParts::Place(row, name, {{0, 0}, {0, 0}, {x, L::kControlButtonBottom}, L::kControlButton});
    return UiParts::AddButton(rect, L::kButton, label, std::move(onClick));
}

// Four buttons are made without a click action and handed to the console through its fields. The
// services button has no such field, so its action is bound here.
void BuildControls(engine::RectTransform& window, DebugPanel* console) {
    engine::RectTransform* panel = UiParts::Fill(window, T::kControlPanel);
    UiParts::AddPanel(panel, L::kBackdrop);
    console->lockButton = ControlButton(*panel, T::kLockButton, T::kLockLabel, 0, {});
    console->clearButton = ControlButton(*panel, T::kClearButton, T::kClearLabel, 1, {});
    console->deflogButton = ControlButton(*panel, T::kDefaultLogButton, T::kDefaultLogLabel, 2, {});
    ControlButton(*panel, T::kServicesButton, T::kServicesLabel, 3, [console] { console->ToggleServicesPanel(); });
    console->closeButton = ControlButton(*panel, T::kCloseButton, T::kCloseLabel, 4, {});
    console->controlPanel = panel->gameObject();
    // Hidden to match the locked state that Build sets up; the unlock button is the one control
    // showing at first.
    panel->gameObject()->SetActive(false);
}

void BuildCategories(engine::RectTransform& window, DebugPanel* console) {
    engine::RectTransform* strip = engine::RectTransform::Create(T::kCategoryContent, &window);
    // Anchored to both top corners, so the strip takes the window's width and the size below adds
    // just its height.
    strip->SetAnchorMin({0, 1});
    strip->SetAnchorMax({1, 1});
    strip->SetPivot({0.5f, 1});
    strip->SetSizeDelta({0, L::kCategoryStripHeight});
    strip->SetAnchoredPosition({0, 0});
    auto* layout = strip->gameObject()->AddComponent<engine::LayoutGroup>();
    layout->direction = engine::LayoutGroup::Direction::Horizontal;
    layout->spacing = L::kCategorySpacing;
    // The sides use the same insets as the log lines, which lines the first category button up
    // with them.
    layout->padding = {L::kLinesLeft, L::kLinesRight, L::kCategoryPadding, 0.0f};
    layout->stretchAcross = false;
    console->categoryContent = strip;
    strip->gameObject()->SetActive(false);
}

// The view is a fixed opening in the window that masks its contents; the content object inside it
// grows with its lines and is what the scroll moves.
void BuildLines(engine::RectTransform& window, DebugPanel* console) {
    engine::RectTransform* view = UiParts::Fill(window, T::kScrollView);
    view->SetOffsetMin({L::kLinesLeft, L::kLinesBottom});
    // Insets from the right and top edges are negative, as offsets count towards the upper right.
    view->SetOffsetMax({-L::kLinesRight, -L::kLinesTop});
    // Gives the scroll view a surface to be dragged by, also where no line lies.
    UiParts::AddImage(view, L::kDragArea)->raycastTarget = true;
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = engine::RectTransform::Create(T::kLogContent, view);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    // With the pivot at the top edge the content grows downwards as lines come in, so its first
    // line keeps its place.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->gameObject()->AddComponent<engine::LayoutGroup>();
    layout->spacing = L::kLineSpacing;
    // The content starts with height 0 and takes its height from its lines; without this there
    // would be nothing to scroll.
    layout->fitContent = true;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    // Scrolling stops at the first and last line rather than swinging past them.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    console->logContent = content;
    console->scrollView = scroll;
}

void BuildServicesPanel(engine::RectTransform& window, DebugPanel* console) {
    engine::RectTransform* panel = UiParts::Place(window, T::kServicesPanel, L::kServicesPanel);
    UiParts::AddPanel(panel, L::kBackdrop);
    const Vector2 size = L::kServicesPanel.size;
    // Title, status and button keep 14 free on both sides: a panel 300 wide leaves them 272. The
    // status starts 42 below the top and ends at 232, so the panel must be high enough for the
    // button beneath it.
    UiParts::Label(*panel, "Title", {{0, 1}, {0, 1}, {14, -10}, {size.x - 28, 26}}, T::kServicesTitle,
                   L::kButtonFontSize, engine::TextAnchor::MiddleLeft, L::kTitle, true);
    engine::Text* status = UiParts::Label(*panel, "Status", {{0, 1}, {0, 1}, {14, -42}, {size.x - 28, 190}}, "",
                                          L::kStatusFontSize, engine::TextAnchor::UpperLeft, L::kTitle);
    status->lineSpacing = 1.25f;
    // The text is assigned after the component is added, which works because the console's root is
    // still inactive during Build.
    panel->gameObject()->AddComponent<ServicesStatus>()->status = status;
    engine::RectTransform* open = UiParts::Place(*panel, T::kShowPromotionButton,
                                                 {{0.5f, 0}, {0.5f, 0}, {0, 14}, {size.x - 28, 40}});
    UiParts::AddButton(open, L::kButton, T::kShowPromotionLabel, [] { CrossPromoButton::Open(); });
    console->servicesPanel = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

}  // namespace

void RegisterTemplates() {
    engine::Templates::Register(T::kLineTemplate, BuildLine);
    engine::Templates::Register(T::kCategoryTemplate, BuildCategoryButton);
}

DebugPanel* Build() {
    RegisterTemplates();
    engine::Canvas* canvas = UiParts::MakeCanvas(T::kConsoleObject, L::kSortingOrder);
    engine::RectTransform* root = canvas->rectTransform();
    // Awake reads the scene data: it is set while the object is inactive.
    root->gameObject()->SetActive(false);
    auto* console = root->gameObject()->AddComponent<DebugPanel>();
    console->textItemPrefab = T::kLineTemplate;
    console->categoryItemPrefab = T::kCategoryTemplate;

    // The window carries the group, so alpha and touch blocking apply to everything built inside
    // it.
    engine::RectTransform* window = UiParts::Place(*root, T::kGroup, L::kWindow);
    engine::CanvasGroup* group = UiParts::AddGroup(window);
    // The first look is the locked one: the game plays through the console.
    group->alpha = L::kLockedAlpha;
    group->blocksRaycasts = false;
    console->group = group;
    // Later siblings lie on top: the control backdrop fills the window and has to come first, the
    // services panel last so that it covers the lines.
    BuildControls(*window, console);
    BuildLines(*window, console);
    BuildCategories(*window, console);
    BuildServicesPanel(*window, console);

    // Placed beside the window, not in it: inside the group it would ignore touches while the
    // console is locked, and there would be no button left to unlock it.
    engine::RectTransform* unlock = UiParts::Place(*root, T::kUnlockPanel, L::kUnlockButton);
    console->unlockButton = UiParts::AddButton(unlock, L::kButton, T::kUnlockLabel, {});
    console->unlockPanel = unlock->gameObject();

    root->gameObject()->SetActive(true);
    return console;
}

}  // namespace game::DebugConsoleBuilder
