/*
 * Builds the screens between the menu and a ride: the game mode, the time of day, the traffic
 * direction and the relax mode's traffic density. The first three are rows of cards with a
 * ModeSelectionAnimation that the navigator keeps; the density is a panel with a slider that the
 * home controller keeps. A card's press goes to a home controller method, in the mode screen's
 * case after another method that belongs to the way on. Handlers look up the controller and the
 * navigator when they run and hold no pointers from the build.
 */
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/animation/ModeSelectionAnimation.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/resources/MenuTexts.h"
#include "game/resources/SelectionLayout.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

namespace L = MenuLayout;
namespace N = MenuSceneTexts;
namespace S = SelectionLayout;
namespace T = MenuTexts;
namespace W = MenuWidgets;
using engine::TextAnchor;
using Handler = void (HomeController::*)();

// Used by the handlers at the time of the press, by which point the home controller has to exist.
HomeController* Home() { return HomeController::GetInstance(); }
MenuAnimationManager* Navigator() { return MenuAnimationManager::Instance.Get(); }

// A screen of cards: the shade, the header and the back button, with the entrance that brings
// them and the cards in.
struct CardScreen {
    // Both pointers refer to parts of the same object: the entrance is a component on the screen.
    // The caller needs the screen to put cards on and the entrance to register them.
    engine::RectTransform* screen;
    ModeSelectionAnimation* entrance;
};

// Shared by the mode and time of day screens, which differ in their names, header and what the
// back button does. The cards are added afterwards by AddCards.
CardScreen BuildCardScreen(engine::Transform& parent, const char* name, const char* header, const char* backName,
                           std::function<void()> onBack, engine::Object* blocker) {
    engine::RectTransform* screen = W::Screen(parent, name, false);
    W::Shade(*screen, L::kScreenShadeTop, L::kScreenShade);
    auto* entrance = screen->gameObject()->AddComponent<ModeSelectionAnimation>();
    // The blocker is one object shared through the context by the screens that have an entrance.
    entrance->emptyPanel = blocker;
    const W::Element head = W::Header(*screen, header);
    W::Into(head, entrance->headerCG, entrance->headerRect);
    // The action is moved into the button and is not usable here afterwards.
    const W::Element back = W::BackButton(*screen, backName, std::move(onBack));
    W::Into(back, entrance->backButtonCG, entrance->backButtonRect);
    return {screen, entrance};
}

// A row of cards, centred, each calling its action.
template <std::size_t Count>
void AddCards(engine::RectTransform& parent, ModeSelectionAnimation& entrance, const S::CardRow& row,
              const S::CardLook (&looks)[Count], const char* const (&names)[Count], const char* const (&titles)[Count],
              const char* const (&lines)[Count], const std::function<void()> (&actions)[Count]) {
    // Count is deduced from the five arrays at once, so tables of different lengths do not
    // compile. The row is centred on x = 0: with four cards the centres lie at -1.5, -0.5, 0.5 and
    // 1.5 steps, with three at -1, 0 and 1.
    const float first = -row.step * static_cast<float>(Count - 1) * 0.5f;
    for (std::size_t i = 0; i < Count; ++i) {
        // Name, look, title, line and action are matched by position alone, so reordering one
        // table means reordering them all.
        const W::Card card = W::SelectionCard(parent, names[i], row.size, {first + row.step * static_cast<float>(i), row.y},
                                              looks[i], titles[i], lines[i], actions[i]);
        // The group and the rectangle of a card go in together, which keeps the entrance's two
        // lists parallel.
        entrance.modeButtonCGList.push_back(card.element.group);
        entrance.modeButtonRectList.push_back(card.element.rect);
    }
}

// The home controller's handler, after the interstitial of the way on when one is given.
std::function<void()> Call(Handler handler, Handler transition = nullptr) {
    // Copies the two method pointers, not the controller, so the function can be stored for as
    // long as the button lives.
    return [handler, transition] {
        HomeController* home = Home();
        // The cards for the time of day and the direction pass no transition and go straight to
        // their handler. When there is one, it is called before the handler.
        if (transition != nullptr) (home->*transition)();
        (home->*handler)();
    };
}

void BuildModes(MenuSceneContext& context) {
    const CardScreen modes = BuildCardScreen(*context.screens, N::kModeScreen, T::kModesHeader, N::kBackButton, [] {
        if (MenuAnimationManager* n = Navigator()) n->CloseModeSelection();
    }, context.blocker);
    // Stored so that the navigator can open and close this screen through its entrance.
    context.navigator->modeSelectionAnimation = modes.entrance;
    // The career goes to its level list, the other modes on to the time of day.
    using H = HomeController;
    // In the order of the mode tables: career, endless, time trial, relax. The second method
    // differs just for career, as its next screen is the level list.
    const std::function<void()> actions[4] = {Call(&H::OnGameModeCareerClicked, &H::AD_Modes2Levels),
                                              Call(&H::OnGameModeEndlessClicked, &H::AD_Modes2Track),
                                              Call(&H::OnGameModeTimeTrialClicked, &H::AD_Modes2Track),
                                              Call(&H::OnGameModeRelaxClicked, &H::AD_Modes2Track)};
    AddCards(*modes.screen, *modes.entrance, S::kModeCards, S::kModeLooks, N::kModeCards, T::kModeTitles, T::kModeLines,
             actions);
}

void BuildTimeOfDay(MenuSceneContext& context) {
    const CardScreen time = BuildCardScreen(*context.screens, N::kTimeScreen, T::kTimeHeader, N::kBackButton, [] {
        // Going back also makes home's call for this step, before the navigator closes the screen;
        // the mode screen's back button has no such call.
        Home()->AD_Track2Modes();
        if (MenuAnimationManager* n = Navigator()) n->CloseDayNightSelection();
    }, context.blocker);
    context.navigator->dayNightSelectionAnimation = time.entrance;
    using H = HomeController;
    // Noon, evening, night, the same order as the time tables.
    const std::function<void()> actions[3] = {Call(&H::OnTimeOfDayNoonClicked), Call(&H::OnTimeOfDayEveningClicked),
                                              Call(&H::OnTimeOfDayNightClicked)};
    AddCards(*time.screen, *time.entrance, S::kTimeCards, S::kTimeLooks, N::kTimeCards, T::kTimeTitles, T::kTimeLines,
             actions);
}

// The traffic direction: a panel over the time of day, which stays beneath it.
void BuildWay(MenuSceneContext& context) {
    engine::RectTransform* screen = W::Screen(*context.screens, N::kWayScreen, false);
    // The shade takes the pointer, so the cards of the time of day beneath cannot be pressed while
    // this panel is up.
    UiParts::AddImage(UiParts::Fill(*screen, N::kShade), L::kModalShade)->raycastTarget = true;
    auto* entrance = screen->gameObject()->AddComponent<ModeSelectionAnimation>();
    entrance->emptyPanel = context.blocker;
    context.navigator->waySelectionAnimation = entrance;
    const W::Element panel = W::AddElement(*screen, N::kPanel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, S::kWayPanel});
    // The panel takes the pointer as well, so a press between its cards stops there.
    UiParts::AddPanel(panel.rect, L::kPanelOpaque)->raycastTarget = true;
    UiParts::AddPanel(UiParts::Fill(*panel.rect, N::kCardBorder), L::kPanelEdge, engine::SpriteId::PanelOutline);
    const W::Element head = W::AddElement(*panel.rect, N::kHeader, S::kWayHeader);
    UiParts::AddText(UiParts::Fill(*head.rect, N::kLabel), T::kWayHeader, L::kTitleFontSize, TextAnchor::MiddleCenter,
                     L::kText, true);
    W::Into(head, entrance->headerCG, entrance->headerRect);
    // The close button fills the entrance's back button fields, so it is brought in the way a back
    // button is on the card screens.
    const W::Element close = W::AddElement(*panel.rect, N::kCloseButton, S::kPanelClose);
    W::Round(close.rect, L::kButtonDark, engine::SpriteId::IconClose, L::kText, [] {
        if (MenuAnimationManager* n = Navigator()) n->CloseWaySelection();
    });
    W::Into(close, entrance->backButtonCG, entrance->backButtonRect);
    using H = HomeController;
    const std::function<void()> actions[2] = {Call(&H::OnDifficultyOneWayClicked), Call(&H::OnDifficultyTwoWayClicked)};
    // The cards are put on the panel and not on the screen, so the row is centred within the
    // panel.
    AddCards(*panel.rect, *entrance, S::kWayCards, S::kWayLooks, N::kWayCards, T::kWayTitles, T::kWayLines, actions);
}

// The density's slider: its track, the filled part up to the value and the handle, which a drag
// or a press on the track moves; every change of the value reaches the home controller.
engine::Slider* BuildDensitySlider(engine::RectTransform& panel) {
    // The track takes the pointer over its whole length, and the slider component is added to this
    // same object further down.
    engine::RectTransform* track = UiParts::Place(panel, N::kDensityTrack, S::kDensityTrack);
    UiParts::AddPanel(track, L::kPanelEdge, engine::SpriteId::Pill)->raycastTarget = true;
    // The filled part lies in an area of its own that spans the track, so its extent is measured
    // against the track's full length.
    engine::RectTransform* fill = UiParts::Fill(*UiParts::Fill(*track, N::kDensityFillArea), N::kDensityFill);
    UiParts::AddPanel(fill, L::kAccent, engine::SpriteId::Pill);
    // The handle starts at the left end of its area, centred on the track's height; the slider
    // moves it from there.
    engine::RectTransform* handle = UiParts::Place(*UiParts::Fill(*track, N::kDensityHandleArea), N::kDensityHandle,
                                                   {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, S::kDensityHandle});
    UiParts::AddImage(handle, L::kText, engine::SpriteId::Circle)->raycastTarget = true;
    // A dot in the accent colour at 45 percent of the handle's size, so 18 across on a handle of
    // 40.
    UiParts::AddImage(UiParts::Centre(*handle, N::kIcon, S::kDensityHandle * 0.45f), L::kAccent, engine::SpriteId::Circle);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Finds the image added to the handle above, so this has to come after it. The dot is on a
    // child object and is not the one found.
    slider->targetGraphic = handle->gameObject()->GetComponent<engine::Image>();
    // Connected here, while home's own pointer to the slider is set after this function returns.
    // The handler passes on the new value and reads nothing from the slider.
    slider->onValueChanged.AddListener([](float value) { Home()->OnTrafficDensitySliderValueChanged(value); });
    return slider;
}

// The relax mode's traffic density: the panel that the direction's cards open in relax.
void BuildDensity(MenuSceneContext& context) {
    // There is no entrance component on this screen, and the navigator is not told of it.
    engine::RectTransform* screen = W::Screen(*context.screens, N::kDensityPanel, false);
    UiParts::AddImage(UiParts::Fill(*screen, N::kShade), L::kModalShade)->raycastTarget = true;
    engine::RectTransform* panel = W::Panel(*screen, N::kPanel, S::kDensityPanel);
    W::Label(*panel, N::kHeader, S::kDensityTitle, T::kDensityTitle, L::kTitleFontSize, L::kText);
    // Starts blank; home writes the density into it.
    context.home->trafficDensityText = W::Label(*panel, N::kDensityValue, S::kDensityValue, "", S::kDensityValueFontSize, L::kAccent);
    context.home->trafficDensitySlider = BuildDensitySlider(*panel);
    W::Label(*panel, N::kLabel, S::kDensityHint, T::kDensityHint, L::kSmallFontSize, L::kTextMuted, false);
    // Play and close both go to the home controller, which holds the panel's object and so can
    // hide it without the navigator.
    W::Pill(UiParts::Place(*panel, N::kPlayButton, S::kDensityPlay), L::kAccent, T::kPlay, L::kOnLight,
            [] { Home()->OnTrafficDensityPlayClicked(); }, engine::SpriteId::IconPlay);
    W::Round(UiParts::Place(*panel, N::kCloseButton, S::kPanelClose), L::kButtonDark, engine::SpriteId::IconClose, L::kText,
             [] { Home()->OnTrafficDensityCloseClicked(); });
    context.home->trafficDensityPanel = screen->gameObject();
}

}  // namespace

// Needs the context's screens, navigator, home and blocker. The direction and density panels are
// made after the card screens they belong over.
void BuildSelectionScreens(MenuSceneContext& context) {
    BuildModes(context);
    BuildTimeOfDay(context);
    BuildWay(context);
    BuildDensity(context);
}

}  // namespace game
