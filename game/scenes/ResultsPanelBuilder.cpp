/*
 * Builds the results screen of a ride as one canvas and hands its parts to the two components that
 * run it: GameOverManager on the root, which gets the texts, buttons and effects, and
 * GameOverAnimation on the panel, which gets the rectangles and canvas groups to slide in. The
 * root stays inactive during the whole wiring and is switched on at the end, with the panel inside
 * it still hidden. Texts built empty are there to be written later through the manager's fields.
 * Button actions look up the HUD when pressed and keep no pointer to it.
 */
#include "game/scenes/ResultsPanelBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/resources/HudLayout.h"
#include "game/resources/HudTexts.h"
#include "game/ride/hud/GameOverAnimation.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/results/GameOverManager.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"

namespace game {

using engine::SpriteId;
using engine::TextAnchor;
using engine::Vector2;
namespace L = HudLayout;
using namespace UiParts;

namespace {

// Looked up anew at each press; the result can be null, so the button actions test it before use.
InGameUIManager* Hud() { return InGameUIManager::Instance.Get(); }

// The pointers refer to objects that the scene holds. `value` is null in a row built without a
// value.
struct Row {
    engine::RectTransform* rect;
    engine::Text* value;
    engine::Text* money;
};

// unit: shown after the value; null for none.
Row MakeRow(engine::Transform& card, const char* name, int index, const char* label, bool withValue,
            const char* unit = nullptr) {
    // Rows hang from the card's top edge, where y points up, so the step has to be negative for
    // the rows to run downwards. With a first row at -150 and a step of -60, index 2 lies at -270.
    const float y = L::kResultsFirstRowY + L::kResultsRowStep * static_cast<float>(index);
    engine::RectTransform* rect = Place(card, name, {{0.5f, 1}, {0.5f, 1}, {0, y}, L::kResultsRow});
    AddPanel(rect, L::kPanelDark, SpriteId::RoundedPanelSmall);
    // Build fetches this group again by GetComponent for the slide-in, so a row without it would
    // hand the animation a null.
    AddGroup(rect);
    Label(*rect, "Label", L::kResultsRowLabel, label, L::kLabelFontSize, TextAnchor::MiddleLeft, L::kTextMuted, true);
    // A value with a unit is aligned right, against the unit that follows it; one without a unit
    // is centred in its place.
    engine::Text* value = withValue ? Label(*rect, "Value", L::kResultsRowValue, "", L::kValueFontSize,
                                            unit ? TextAnchor::MiddleRight : TextAnchor::MiddleCenter)
                                    : nullptr;
    if (unit) Label(*rect, "Unit", L::kResultsRowUnit, unit, L::kSmallFontSize, TextAnchor::MiddleLeft, L::kTextMuted, true);
    engine::Text* money =
        Label(*rect, "Money", L::kResultsRowMoney, "", L::kValueFontSize, TextAnchor::MiddleRight, L::kAccent, true);
    return {rect, value, money};
}

// A button row of the panel with its canvas group, for the slide-in.
engine::RectTransform* PanelButton(engine::Transform& card, const char* name, const L::Placement& at, engine::Color colour,
                                   const char* label, std::function<void()> onClick, SpriteId icon) {
    engine::RectTransform* rect = Place(card, name, at);
    AddButton(rect, colour, label, std::move(onClick), icon);
    // The button keeps its own group, so it can fade in apart from the rows.
    AddGroup(rect);
    return rect;
}

// Bursts of confetti left and right of the card, shown on a record or a completed level: spinning
// pieces thrown up that flutter down and fade, and a few more while the results stay up.
engine::Object* Confetti(engine::Transform& panel, const char* name, float side) {
    static constexpr engine::Color kColours[] = {engine::Color::Hex(0xffb52e), engine::Color::Hex(0x37c46b),
                                                 engine::Color::Hex(0x2f9bff), engine::Color::Hex(0xff4fa3)};
    // `side` is -1 for the left burst and 1 for the right one, which puts them at x -470 and 470
    // from the middle of the panel.
    engine::RectTransform* burst = Place(panel, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {side * 470.0f, -40.0f}, {200, 300}});
    // A particle system has one start colour, so each colour gets its own. The counts below apply
    // per colour: 4 times 9 makes a burst of 36 pieces on each side, and a rate of 3 adds up to 12
    // a second.
    for (const engine::Color& colour : kColours) {
        auto* pieces = Fill(*burst, "Pieces")->gameObject()->AddComponent<engine::UIParticleSystem>();
        pieces->burstCount = 9;
        pieces->emissionRate = 3.0f;
        pieces->loop = true;
        pieces->duration = 2.0f;
        pieces->lifetimeMin = 1.8f;
        pieces->lifetimeMax = 2.6f;
        pieces->speedMin = 380.0f;
        pieces->speedMax = 620.0f;
        // Up and in, towards the card.
        pieces->direction = 90.0f - side * 12.0f;
        pieces->spread = 50.0f;
        pieces->gravity = {0.0f, -420.0f};
        pieces->sizeMin = 9.0f;
        pieces->sizeMax = 15.0f;
        // The pieces keep their size to the end and vanish by fading alone.
        pieces->endSizeFactor = 1.0f;
        pieces->spinMin = -540.0f;
        pieces->spinMax = 540.0f;
        pieces->startColor = colour;
        // The end colour is the same colour with no opacity, so a piece fades out without changing
        // its hue on the way.
        pieces->endColor = colour.WithAlpha(0.0f);
        // The results run whatever the ride left the clock at.
        pieces->useUnscaledTime = true;
    }
    // Left off until the confetti is wanted; the caller gets the object to switch on.
    burst->gameObject()->SetActive(false);
    return burst->gameObject();
}

}  // namespace

// Reads the ride's mode and the speed unit once, so both must be set before the call. A later
// change of either leaves the labels of a built panel as they are.
GameOverManager* ResultsPanelBuilder::Build() {
    engine::Canvas* canvas = MakeCanvas("Results", L::kResultsSortingOrder);
    engine::Object* root = canvas->gameObject();
    // Wired while inactive, so that the manager wakes with its panel in place.
    root->SetActive(false);
    auto* results = root->AddComponent<GameOverManager>();

    engine::RectTransform* panel = Fill(canvas->transform(), "GameOverPanel");
    // The dimmed background also catches touches, so that the ride's controls beneath cannot be
    // pressed while the results are shown.
    AddImage(panel, L::kDimScreen)->raycastTarget = true;
    engine::RectTransform* card = Centre(*panel, "Card", L::kResultsCard);
    AddPanel(card, L::kPanelSolid);

    results->gameOverPanel = panel->gameObject();
    results->titleText = Label(*card, "Title", L::kResultsTitle, "", L::kTitleFontSize, TextAnchor::MiddleCenter,
                               L::kTextLight, true);
    engine::RectTransform* level = Place(*card, "LevelInfo", L::kResultsLevel);
    AddText(Place(*level, "Label", {{0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {150, 30}}), HudTexts::kLevelLabel,
            L::kLabelFontSize, TextAnchor::MiddleRight, L::kTextMuted, true);
    results->levelText = AddText(Place(*level, "Number", {{0.5f, 0.5f}, {0, 0.5f}, {8, 0}, {150, 30}}), "",
                                 L::kLabelFontSize, TextAnchor::MiddleLeft, L::kTextLight, true);
    // Label and number share this parent, so the whole level line can be shown or hidden with one
    // switch.
    results->levelInfo = level->gameObject();

    const bool career = RideSettings::mode == Mode::Career;
    const char* distanceUnit = GameSettings::speedUnit == SpeedUnit::Mph ? HudTexts::kMilesUnit : HudTexts::kKilometresUnit;
    const Row distance = MakeRow(*card, "DistanceRow", 0, HudTexts::kDistanceRowLabel, true, distanceUnit);
    const Row highSpeed = MakeRow(*card, "HighSpeedRow", 1, HudTexts::kHighSpeedRowLabel, true, HudTexts::kSecondsUnit);
    // One row serves two purposes: in a career it is the mission with a value, in other modes the
    // time bonus with money alone. Outside a career missionValueText is therefore null, and code
    // that writes it has to allow for that.
    const Row mission =
        MakeRow(*card, "MissionRow", 2, career ? HudTexts::kMissionRowLabel : HudTexts::kTimeBonusRowLabel, career);
    // The total has no value label, so just its money text is passed on.
    const Row total = MakeRow(*card, "TotalRow", 3, HudTexts::kTotalRowLabel, false);
    results->distanceValueText = distance.value;
    results->distanceMoneyText = distance.money;
    results->highSpeedValueText = highSpeed.value;
    results->highSpeedMoneyText = highSpeed.money;
    results->missionValueText = mission.value;
    results->missionMoneyText = mission.money;
    results->totalMoneyText = total.money;

    engine::RectTransform* gold = Place(*card, "BonusGold", L::kResultsGoldBonus);
    AddPanel(gold, L::kPanelDark, SpriteId::Pill);
    AddImage(Place(*gold, "Star", {{0, 0.5f}, {0.5f, 0.5f}, {24, 0}, {30, 30}}), L::kAccent, SpriteId::IconStar);
    AddText(Place(*gold, "Label", {{0, 0.5f}, {0, 0.5f}, {48, 0}, {80, 40}}), HudTexts::kGoldBonusPrefix,
            L::kLabelFontSize, TextAnchor::MiddleRight, L::kTextLight, true);
    results->missionRewardPriceGoldText = AddText(Place(*gold, "Amount", {{0, 0.5f}, {0, 0.5f}, {132, 0}, {110, 40}}),
                                                  "", L::kLabelFontSize, TextAnchor::MiddleLeft, L::kAccent, true);
    results->bonusGoldObj = gold->gameObject();
    // Hidden from the start, so the bonus shows up only when bonusGoldObj is switched on.
    gold->gameObject()->SetActive(false);

    engine::RectTransform* twice = Place(*card, "DoubleButton", L::kResultsDoubleButton);
    AddButton(twice, L::kGood, HudTexts::kDoubleButtonPrefix,
              [] { AdAndAnalyticsManager::RequestRewardedAd(AdRewardType::DoubleReward); });
    // The amount is a separate text at the button's right end, so it can change without rewriting
    // the prefix.
    results->totalDoubleText = AddText(Place(*twice, "Amount", {{1, 0.5f}, {1, 0.5f}, {-22, 0}, {150, 44}}), "",
                                       L::kValueFontSize, TextAnchor::MiddleRight, L::kPanelSolid, true);
    results->button_2x = twice->gameObject();

    // Takes the same place on the card as the double button, so the two are alternatives: with
    // both active this one, created later, would lie on top.
    engine::RectTransform* adCash = Place(*card, "CashAdButton", L::kResultsDoubleButton);
    AddButton(adCash, L::kAccent, "", [] { AdAndAnalyticsManager::RequestRewardedAd(AdRewardType::Cash); },
              SpriteId::IconCoin);
    // AddButton does not hand back its text, so the label is found by its name among the button's
    // children. The name has to match the one AddButton gives it, even though the label starts
    // empty.
    results->rewardedCashText = adCash->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::Text>();
    results->button_CashRewardedAd = adCash->gameObject();

    // One home button serves both outcomes. An active next button marks a win and leads to
    // HomeFromWinPage; if it is inactive, or the manager or the button is not there, the press
    // counts as leaving a failed ride. Without a HUD nothing happens.
    const auto home = [] {
        InGameUIManager* hud = Hud();
        const GameOverManager* shown = GameOverManager::Instance.Get();
        if (!hud) return;
        if (shown && shown->nextButton && shown->nextButton->activeSelf()) {
            hud->HomeFromWinPage();
        } else {
            hud->HomeFromFailPage();
        }
    };
    engine::RectTransform* homeRect =
        PanelButton(*card, "HomeButton", L::kResultsHomeButton, L::kTextLight, HudTexts::kHomeButton, home, SpriteId::IconHome);
    engine::RectTransform* retryRect = PanelButton(*card, "RetryButton", L::kResultsRetryButton, L::kAccent,
                                                   HudTexts::kRetryButton,
                                                   [] {
                                                       if (InGameUIManager* hud = Hud()) hud->RestartFromFailPage();
                                                   },
                                                   SpriteId::IconRestart);
    // Shares its place with the retry button, so one of the two should be active at a time. Its
    // active state is also what the home button reads as a win.
    engine::RectTransform* nextRect = PanelButton(*card, "NextButton", L::kResultsRetryButton, L::kGood,
                                                  HudTexts::kNextButton,
                                                  [] {
                                                      if (InGameUIManager* hud = Hud()) hud->OnNextMissionButtonClicked();
                                                  },
                                                  SpriteId::IconPlay);
    results->retryButton = retryRect->gameObject();
    results->nextButton = nextRect->gameObject();

    // Created after the card, so that it lies over the card's buttons and can hold back touches
    // while it is active. It is invisible, so leaving it on would make the panel seem dead.
    engine::RectTransform* blocker = Fill(*panel, "InputBlocker");
    AddImage(blocker, engine::Color::Clear())->raycastTarget = true;
    blocker->gameObject()->SetActive(false);
    results->emptyPanel = blocker->gameObject();

    engine::RectTransform* coins = Centre(*panel, "CashParticles", {160, 60});
    for (int i = 0; i < 5; ++i) {
        // The five coins stand at x -60, -30, 0, 30 and 60, and the second and fourth are raised
        // by 14, which gives a loose zigzag.
        AddImage(Centre(*coins, "Coin", {34, 34}, {static_cast<float>(i - 2) * 30.0f, static_cast<float>((i % 2) * 14)}),
                 L::kAccent, SpriteId::IconCoin);
    }
    coins->gameObject()->SetActive(false);
    results->cashParticles = coins->gameObject();
    // Both bursts are children of the panel and not of the card, so they can spread past the
    // card's edges, and hiding the panel hides them too.
    results->confetti = {Confetti(*panel, "ConfettiLeft", -1.0f), Confetti(*panel, "ConfettiRight", 1.0f)};

    auto* slide = panel->gameObject()->AddComponent<GameOverAnimation>();
    // The two lists run in parallel: entry i of each belongs to the same row, from the top row
    // down to the total. A new row has to be added to this list, or it takes no part in the
    // slide-in.
    for (const Row& row : {distance, highSpeed, mission, total}) {
        slide->slidesRects.emplace_back(row.rect);
        slide->slidesCG.emplace_back(row.rect->gameObject()->GetComponent<engine::CanvasGroup>());
    }
    slide->homeButtonRect = homeRect;
    slide->retryButtonRect = retryRect;
    slide->nextButtonRect = nextRect;
    slide->homeButtonCG = homeRect->gameObject()->GetComponent<engine::CanvasGroup>();
    slide->retryButtonCG = retryRect->gameObject()->GetComponent<engine::CanvasGroup>();
    slide->nextButtonCG = nextRect->gameObject()->GetComponent<engine::CanvasGroup>();

    // The panel goes off before the root comes on. The other way round, the panel and its
    // animation would become active at once, before there are any results to show.
    panel->gameObject()->SetActive(false);
    root->SetActive(true);
    return results;
}

}  // namespace game
