/*
 * Builds the career's level screen: a header, a back button, the power rating and a sideways
 * scroll of cards, one for every row that CareerLevelRows() returns. BuildLevelList makes the
 * screen and its entrance animation first, then the parts, handing their canvas groups and
 * rectangles to the entrance as it goes. The menu navigator receives the entrance, the scroll's
 * window and content, and the card rectangles. Texts that depend on the player's progress are left
 * empty here and are filled through the lists and objects that other classes hold. The context's
 * screens, navigator, home and blocker have to be set before the call.
 */
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/animation/LevelSelectionAnimation.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/LevelListLayout.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/resources/MenuTexts.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/UiParts.h"
#include "game/resources/LevelRows.h"

namespace game {

namespace {

namespace C = LevelListLayout;
namespace L = MenuLayout;
namespace N = MenuSceneTexts;
namespace T = MenuTexts;
namespace W = MenuWidgets;
using engine::TextAnchor;

// Looked up at each call, so a click handler finds the manager that exists when the button is
// pressed. The result can be null, which is why callers test it.
MenuAnimationManager* Navigator() { return MenuAnimationManager::Instance.Get(); }

// The number a card shows: the first nine with the prefix (01 .. 09), the rest as they are.
std::string CardNumber(int index) {
    // The index counts from zero and the number from one: index 8 gives the prefix and 9, index 9
    // gives a plain 10.
    return (index < 9 ? std::string(T::kLevelNumberPrefix) : std::string()) + std::to_string(index + 1);
}

// What a picture and a title say about an objective.
int ObjectiveIndex(MissionObjective objective) {
    // The result indexes both kObjectivePictures and the titles in MenuTexts, so a new objective
    // needs a case here and an entry at the same place in both tables.
    switch (objective) {
        case MissionObjective::Finish_in_Time: return 0;
        case MissionObjective::Y_Overtakes_in_X_Secs: return 1;
        case MissionObjective::Y_MaxCombo_in_X_Secs: return 2;
        case MissionObjective::Y_Distance_in_X_Secs: return 3;
    }
    // Reached by a value outside the four cases; such a level is drawn as Finish_in_Time.
    return 0;
}

// Each objective's picture on its day backdrop (the card's own component alternates day and dusk).
constexpr engine::SpriteId kObjectivePictures[4] = {engine::SpriteId::ObjectiveTimeDay, engine::SpriteId::ObjectiveOvertakesDay,
                                                    engine::SpriteId::ObjectiveComboDay, engine::SpriteId::ObjectiveDistanceDay};

// Returns the rectangle it was given, so that hiding can be wrapped around the call that creates a
// part and inside the one that draws it.
engine::RectTransform* Hidden(engine::RectTransform* rect) {
    rect->gameObject()->SetActive(false);
    return rect;
}

// Puts the alignment last so that it can default to the centre, which most labels of a card use.
engine::Text* Text(engine::RectTransform& parent, const char* name, const HudLayout::Placement& at, const std::string& text,
                   int fontSize, engine::Color colour, TextAnchor alignment = TextAnchor::MiddleCenter) {
    return UiParts::Label(parent, name, at, text, fontSize, alignment, colour, true);
}

// One card, at full size, drawn from its row of the career's table; the marks of its state (tick, new badge, lock,
// arrows, glow, rating badge, high score, shadow) are there, hidden, for the card's own component,
// which draws the card by the level's state and attaches its click.
W::Element BuildCard(engine::RectTransform& content, int index, const LevelRow& level) {
    // Anchored to the content's left edge at mid-height, with the pivot in the card's middle, so x
    // is the distance from that edge to the card's centre. Card 0 sits at kFirstCardX and card 2
    // at kFirstCardX + 2 * kCardStep. BuildLevelList computes the content's width from the same
    // two constants, so they change together.
    const W::Element card = W::AddElement(
        content, N::kLevelCard,
        {{0, 0.5f}, {0.5f, 0.5f}, {C::kFirstCardX + C::kCardStep * static_cast<float>(index), 0}, C::kCard});
    engine::RectTransform& rect = *card.rect;
    // The scale is on the card and not in its size, so the children keep their places in the units
    // of kCard and grow or shrink with it.
    rect.SetLocalScale({C::kCardScale, C::kCardScale, 1.0f});
    // The glow shares the card's centre, so half of kGlowGrow shows beyond each edge.
    UiParts::AddPanel(Hidden(UiParts::Centre(rect, N::kCardGlow, C::kCard + engine::Vector2{C::kGlowGrow, C::kGlowGrow})),
                      C::kCardGlow, engine::SpriteId::CardGlow);
    engine::Image* body = UiParts::AddPanel(&rect, C::kCardBody, engine::SpriteId::CardFrame);
    // The frame covers the card and takes the pointer for the button that is added to the same
    // object.
    body->raycastTarget = true;
    rect.gameObject()->AddComponent<engine::Button>();

    // The objective's picture over the top, the number on it.
    engine::RectTransform* top = UiParts::Place(rect, N::kTopColor, {{0.5f, 1}, {0.5f, 1}, {0, -C::kPictureInset}, C::kPicture});
    UiParts::AddPanel(top, C::kCardTop);
    // One index picks both the picture and the title, so the two cannot disagree.
    const int objective = ObjectiveIndex(level.objective);
    engine::Image* picture = UiParts::AddImage(UiParts::Fill(*top, N::kLevelImage), engine::Color::White(),
                                               kObjectivePictures[objective]);
    picture->preserveAspect = true;
    UiParts::AddPanel(UiParts::Place(rect, N::kLevelNumber, C::kNumberPlate), L::kModalShade, engine::SpriteId::Pill);
    Text(rect, N::kLevelNumber, C::kLevelNumber, CardNumber(index), C::kNumberFontSize, L::kText);

    engine::RectTransform* strip = UiParts::Place(rect, N::kTitleImage, C::kTitleStrip);
    UiParts::AddPanel(strip, C::kCardTitleStrip, engine::SpriteId::Ribbon);
    Text(*strip, N::kTitleName, C::kTitleText, T::kObjectiveTitles[objective], C::kTitleFontSize, L::kOnLight);

    engine::RectTransform* info = UiParts::Place(rect, N::kLevelInfo, C::kLevelInfo);
    // The enum's value is the table index, here and for the time of day below. Reordering either
    // enum means reordering its names.
    Text(*info, N::kLocation, C::kLocationText, T::kLocationNames[static_cast<int>(level.location)], C::kInfoFontSize, L::kText);
    Text(*info, N::kTimeOfDay, C::kTimeText, T::kTimeNames[static_cast<int>(level.timeOfDay)], L::kBodyFontSize,
         L::kTextMuted);

    engine::RectTransform* reward = UiParts::Place(rect, N::kReward, C::kReward);
    UiParts::AddPanel(reward, L::kPanel, engine::SpriteId::Pill);
    UiParts::AddImage(UiParts::Place(*reward, N::kIcon, C::kRewardIcon), L::kCash, engine::SpriteId::IconCoin);
    // The amount is written out as it stands in the row, between the prefix and the suffix; a cash
    // value of 500 shows as 500 with no separator.
    Text(*reward, N::kCashPrice, C::kRewardText,
         T::kRewardAmountPrefix + std::to_string(level.cash) + T::kRewardAmountSuffix, C::kRewardFontSize, L::kCash);

    // The label takes the badge's own size and starts empty. Hiding the badge hides the label too,
    // so showing the badge again is enough to bring back both.
    Text(*Hidden(UiParts::Place(rect, N::kRatingImage, C::kRatingBadge)), N::kLabel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, C::kRatingBadge.size},
         "", L::kBodyFontSize, L::kText);
    Text(*Hidden(UiParts::Place(rect, N::kHighScore, C::kHighScore)), N::kLabel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, C::kHighScore.size},
         "", L::kBodyFontSize, L::kTextMuted);
    UiParts::AddImage(Hidden(UiParts::Place(rect, N::kTick, C::kTick)), L::kGood, engine::SpriteId::TickBadge);
    // Kept in a variable because two things go on it, the pill and its text.
    engine::RectTransform* fresh = Hidden(UiParts::Place(rect, N::kNewImage, C::kNewBadge));
    UiParts::AddPanel(fresh, L::kWarn, engine::SpriteId::Pill);
    Text(*fresh, N::kLabel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, C::kNewBadge.size}, T::kNewBadge, L::kSmallFontSize, L::kText);
    UiParts::AddImage(Hidden(UiParts::Place(rect, N::kLockImage, C::kLock)), L::kText, engine::SpriteId::IconLock);
    UiParts::AddImage(Hidden(UiParts::Place(rect, N::kTopArrow, C::kTopArrow)), L::kAccent, engine::SpriteId::ArrowDown);
    UiParts::AddImage(Hidden(UiParts::Place(rect, N::kBottomArrow, C::kBottomArrow)), L::kAccent, engine::SpriteId::ArrowUp);
    UiParts::AddPanel(Hidden(UiParts::Fill(rect, N::kShadowCover)), L::kModalShade);
    // The border, unlike the cover before it, is visible from the start.
    UiParts::AddPanel(UiParts::Fill(rect, N::kCardBorder), L::kPanelEdge, engine::SpriteId::PanelOutline);
    return card;
}

// The power rating panel: the bike's rating over the one the next career level recommends.
W::Element BuildRating(engine::RectTransform& screen, HomeController& home) {
    const W::Element rating = W::AddElement(screen, N::kRating, C::kRating);
    UiParts::AddPanel(rating.rect, L::kPanel);
    Text(*rating.rect, N::kLabel, C::kRatingLabel, T::kPower, L::kSmallFontSize, L::kTextMuted, TextAnchor::MiddleLeft);
    // Home keeps lists of these texts, so this panel adds its own to them and leaves earlier
    // entries alone. Both are blank until a rating is written into them.
    home.prText.push_back(Text(*rating.rect, N::kPillValue, C::kRatingValue, "", L::kTitleFontSize, L::kAccent,
                               TextAnchor::MiddleRight));
    home.recomendedPRText.push_back(Text(*rating.rect, N::kRecommended, C::kRecommended, "", L::kSmallFontSize, L::kTextMuted));
    return rating;
}

}  // namespace

void BuildLevelList(MenuSceneContext& context) {
    engine::RectTransform* screen = W::Screen(*context.screens, N::kLevelScreen, false);
    W::Shade(*screen, L::kScreenShadeTop, L::kScreenShade);
    auto* entrance = screen->gameObject()->AddComponent<LevelSelectionAnimation>();
    // The entrance shares the context's blocker with the other selection screens.
    entrance->emptyPanel = context.blocker;
    MenuAnimationManager& navigator = *context.navigator;
    navigator.levelSelectionAnimation = entrance;

    const W::Element header = W::Header(*screen, T::kCareerHeader);
    W::Into(header, entrance->headerCG, entrance->headerRect);
    // The handler captures nothing and finds both objects when pressed. Home's call comes first
    // and runs whether or not there is a navigator to close the screen.
    const W::Element back = W::BackButton(*screen, N::kBackButton, [] {
        HomeController::GetInstance()->AD_Levels2Modes();
        if (MenuAnimationManager* n = Navigator()) n->CloseLevelSelection();
    });
    W::Into(back, entrance->backButtonCG, entrance->backButtonRect);
    const W::Element rating = BuildRating(*screen, *context.home);
    W::Into(rating, entrance->prCG, entrance->prRect);

    engine::RectTransform* view = engine::RectTransform::Create(N::kScrollView, screen);
    // The anchors span the parent's width and the size adds nothing to it, so the window is as
    // wide as the screen while its height stays fixed at kViewHeight.
    view->SetAnchors({0, 0.5f}, {1, 0.5f});
    view->SetSizeDelta({0, C::kViewHeight});
    view->SetAnchoredPosition({0, C::kViewY});
    // Clips the cards that lie outside the window, since the content is usually wider than it.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    // The window takes drags anywhere over it (a clear image catches them).
    UiParts::AddImage(view, L::kClear)->raycastTarget = true;
    engine::RectTransform* content = engine::RectTransform::Create(N::kContent, view);
    // One card per row of the career's table (the career's own instance may not have woken yet
    // while the scene is built).
    const auto& levels = CareerLevelRows();
    // From the left edge to the first centre, the steps between the centres, and the same margin
    // after the last. Ten levels give 2 * kFirstCardX + 9 * kCardStep.
    const float width = 2.0f * C::kFirstCardX + C::kCardStep * static_cast<float>(levels.size() - 1);
    // Anchored at the window's centre, so that the scroll to a slot puts the slot there.
    content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With the pivot on the left edge, a content x of 0 puts that edge at the window's centre. A
    // slot is centred when the content's x is minus the slot's own: for card 3, -(kFirstCardX + 3
    // * kCardStep).
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({width, C::kCard.y});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->vertical = false;
    // The navigator needs both of these together with levelSlots to work out the scroll to a
    // level.
    navigator.scrollView = view;
    navigator.content = content;
    // The three lists grow in step, so entry i of each belongs to row i of the table. A card left
    // out of one of them would shift every later level there.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const W::Element card = BuildCard(*content, static_cast<int>(i), levels[i]);
        entrance->levelButtonCGList.push_back(card.group);
        entrance->levelButtonRectList.push_back(card.rect);
        navigator.levelSlots.push_back(card.rect);
    }
}

}  // namespace game
