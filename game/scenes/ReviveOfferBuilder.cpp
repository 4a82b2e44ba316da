/*
 * Puts together the revive card and hands the widgets that change during an offer to the
 * ReviveManager as references. The work runs top to bottom on a switched-off canvas: backdrop and
 * card, the badge and level, the countdown ring, the price, then the answers. The cash and give-up
 * answers go back to the manager, the advertisement goes to AdAndAnalyticsManager, and skip goes
 * to GameUI. Texts that depend on the ride are created empty, since their values are not known at
 * build time.
 */
#include "game/scenes/ReviveOfferBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/resources/FlowTexts.h"
#include "game/resources/HudLayout.h"
#include "game/resources/ReviveLayout.h"
#include "game/resources/RideTexts.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/flow/ReviveManager.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdAndAnalyticsManager.h"

namespace game {

using engine::SpriteId;
using engine::TextAnchor;
namespace H = HudLayout;
namespace L = ReviveLayout;
using namespace UiParts;

namespace {

// Until the rewarded button's reward-type holder exists, the button asks for the revive reward
// itself.
void WatchReviveAd() { AdAndAnalyticsManager::RequestRewardedAd(AdRewardType::Revive); }

}  // namespace

ReviveManager* ReviveOfferBuilder::Build() {
    engine::Canvas* canvas = MakeCanvas(FlowTexts::kReviveCanvas, L::kReviveSortingOrder);
    // Set up inactive, so that the manager wakes with every reference in place.
    canvas->gameObject()->SetActive(false);
    auto* offer = canvas->gameObject()->AddComponent<ReviveManager>();

    engine::RectTransform* panel = Fill(canvas->transform(), "RevivePanel");
    // The backdrop takes the pointer, so a tap beside the card ends here and does not reach
    // controls on the canvases below.
    AddImage(panel, H::kDimScreen)->raycastTarget = true;
    offer->revivePanel = panel->gameObject();
    engine::RectTransform* card = Centre(*panel, "Card", L::kCard);
    AddPanel(card, H::kPanelSolid);
    Label(*card, "Title", L::kTitle, FlowTexts::kReviveTitle, H::kTitleFontSize - 12, TextAnchor::MiddleCenter,
          H::kTextLight, true);

    // The look: time up (entry 0) or crashed (entry 1).
    engine::RectTransform* badge = Place(*card, "Badge", L::kBadge);
    offer->popUpBG = AddImage(badge, H::kTextLight, SpriteId::RingThick);
    // Both sprite lists use the index of the look: 0 for time up, 1 for crashed. Keep them in the
    // same order, or the badge of one look would appear with the icon of the other. The images
    // start with entry 0 of their lists.
    offer->popUpSprites = {engine::Sprites::Get(SpriteId::RingThick), engine::Sprites::Get(SpriteId::Circle)};
    offer->icon = AddImage(Place(*badge, "Icon", L::kIcon), L::kTimeUpBadge, SpriteId::IconRestart);
    offer->iconSprites = {engine::Sprites::Get(SpriteId::IconRestart), engine::Sprites::Get(SpriteId::IconClose)};
    offer->bonesText = Label(*card, "Bones", L::kBones, "", L::kBonesFontSize, TextAnchor::MiddleCenter, L::kCrashBadge, true);

    engine::RectTransform* level = Place(*card, "LevelInfo", L::kLevelInfo);
    offer->levelInfo = level->gameObject();
    Label(*level, "Label", L::kLevelLabel, FlowTexts::kReviveLevelLabel, H::kSmallFontSize, TextAnchor::MiddleCenter,
          H::kTextMuted);
    offer->levelText = Label(*level, "Value", L::kLevelValue, "", H::kValueFontSize, TextAnchor::MiddleCenter,
                             H::kTextLight, true);
    offer->goldButton = Place(*card, "Gold", L::kGoldBadge)->gameObject();
    // The object gives its transform as the base type. The cast holds because Place made this
    // object with a RectTransform.
    AddImage(static_cast<engine::RectTransform*>(&offer->goldButton->transform()), L::kGold, SpriteId::IconCoin);

    engine::RectTransform* ring = Place(*card, "Timer", L::kTimerRing);
    AddImage(ring, H::kTrackDim, SpriteId::RingThick);
    // The fill has the same ring sprite as the dim track behind it, so the track shows wherever
    // the fill has run down. It starts full, at 1.0.
    offer->timerFillImage = AddFill(ring, L::kTimerRingColour, engine::Image::FillMethod::Radial360,
                                    engine::Image::FillOrigin::Top, SpriteId::RingThick);
    offer->timerFillImage->fillAmount = 1.0f;
    offer->timerText = Label(*ring, "Seconds", L::kTimerText, "", L::kTimerFontSize, TextAnchor::MiddleCenter,
                             H::kTextLight, true);

    offer->reviveAmount = Label(*card, "Price", L::kPrice, "", L::kPriceFontSize, TextAnchor::MiddleCenter, L::kGold, true);
    // The callback keeps a copy of the manager's pointer, so it stays usable after Build returns,
    // for as long as the manager lives.
    AddButton(Place(*card, "Cash", L::kCashButton), H::kGood, FlowTexts::kReviveCashButton,
              [offer] { offer->OnContinueYesClicked(); }, SpriteId::IconCoin);
    AddButton(Place(*card, "Advertisement", L::kAdButton), L::kAdButtonColour, FlowTexts::kReviveAdButton, WatchReviveAd,
              SpriteId::IconPlay);
    AddButton(Place(*card, "GiveUp", L::kNoButton), H::kTextMuted, FlowTexts::kReviveNoButton,
              [offer] { offer->OnContinueNoClicked(); }, SpriteId::IconClose);
    // GameUI is looked up at the click and not here, so it need not exist yet while the offer is
    // being built.
    AddButton(Place(*card, "Skip", L::kSkipButton), H::kTextMuted, FlowTexts::kReviveSkipButton,
              [] { GameUI::GetInstance()->OnNextButtonClicked(); });
    offer->notEnoughCash = Label(*card, "NotEnoughCash", L::kNotEnoughCash, FlowTexts::kNotEnoughCash,
                                 L::kNoticeFontSize, TextAnchor::MiddleCenter, L::kWarning, true)
                               ->gameObject();

    offer->maxTime = L::kOfferSeconds;
    // The panel goes off before the canvas comes on. In the other order the card would be active
    // for a moment when the canvas wakes.
    panel->gameObject()->SetActive(false);
    canvas->gameObject()->SetActive(true);
    return offer;
}

}  // namespace game
