/*
 * Builds the home screen: logo, coin bar, corner buttons, play button, rewarded advertisement,
 * promotion and the selected bike's rating. Elements are handed to the MenuAnimation on the
 * screen, which is itself stored on the navigator, while texts and objects that change later are
 * registered with the home controller or the navigator. Click handlers mostly call the home
 * controller first and then the navigator for the change of screen. The context's screens,
 * blocker, home controller and navigator must be set beforehand, and the bike manager must exist.
 */
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/animation/MenuAnimation.h"
#include "game/menus/animation/DelayedEnableTweenLoops.h"
#include "game/menus/animation/NotificationAnimation.h"
#include "game/menus/animation/TweenLoopInterval.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/HomeLayout.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/resources/MenuTexts.h"
#include "game/resources/Strings.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/SetAdRewardType.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

namespace H = HomeLayout;
namespace L = MenuLayout;
namespace N = MenuSceneTexts;
namespace T = MenuTexts;
namespace W = MenuWidgets;
using engine::TextAnchor;

// Both lookups happen when a handler runs, so the handlers capture neither object. Callers use
// Home's result without a check and so need the controller alive, whereas a null navigator is
// tested for and skips the screen change.
HomeController* Home() { return HomeController::GetInstance(); }
MenuAnimationManager* Navigator() { return MenuAnimationManager::Instance.Get(); }

// The selected bike's name and rating under it, and the hint that shows while the bike is weaker
// than the next career level wants.
void BuildBikeInfo(engine::RectTransform& screen, HomeController& home) {
    engine::RectTransform* info = UiParts::Place(screen, N::kBikeInfo, H::kBikeInfo);
    const BikeValues* bike = BikeManager::GetInstance()->GetBikeAt(RideSettings::selectedBikeIndex);
    W::Label(*info, N::kBikeName, H::kBikeName, bike != nullptr ? bike->bikeName : "", L::kTitleFontSize, L::kText);
    engine::RectTransform* badge = UiParts::Place(*info, N::kPowerBadge, H::kPowerBadge);
    UiParts::AddPanel(badge, L::kPanel, engine::SpriteId::Pill);
    UiParts::Label(*badge, N::kLabel, H::kPowerLabel, T::kPower, L::kSmallFontSize, TextAnchor::MiddleLeft, L::kTextMuted,
                   true);
    // The rating is not worked out here. The label is registered in prText so that the controller
    // can reach it and write the number.
    home.prText.push_back(UiParts::Label(*badge, N::kPillValue, H::kPowerValue, "", L::kBodyFontSize + 4,
                                         TextAnchor::MiddleRight, L::kAccent, true));
    engine::Text* hint = W::Label(screen, N::kUpgradeHint, H::kUpgradeHint, T::kUpgradeHint, L::kSmallFontSize, L::kAccent);
    // The hint starts inactive but is registered all the same, because the comparison with the
    // next career level is made elsewhere and needs the text at hand to switch it on.
    hint->gameObject()->SetActive(false);
    home.upgradeText.push_back(hint);
}

// A glowing edge around the play button that swells now and then.
void BuildStartGlow(engine::RectTransform& start) {
    // The growth is added to the button's whole size and the glow is centred, so half of it shows
    // on each side: a growth of 20 would give an edge of 10. This takes sizeDelta as the button's
    // size, which holds only while its anchors do not stretch.
    engine::RectTransform* glow = UiParts::Centre(start, N::kStartGlow, start.sizeDelta() + H::kStartGlowGrow);
    UiParts::AddPanel(glow, H::kStartGlowColour, engine::SpriteId::PanelOutline);
    auto* swell = glow->gameObject()->AddComponent<engine::TweenAnimation>();
    swell->kind = engine::TweenAnimation::Kind::Scale;
    swell->endValue = {H::kStartGlowScale, H::kStartGlowScale, 1.0f};
    swell->duration = H::kStartGlowSeconds;
    swell->ease = engine::Ease::InOutSine;
    // A yoyo loop runs one way, so four loops make two full swells and finish at the starting
    // scale. An odd count would leave the glow enlarged during the rest.
    swell->loops = 4;
    swell->loopType = engine::LoopType::Yoyo;
    auto* repeat = glow->gameObject()->AddComponent<TweenLoopInterval>();
    repeat->anim = swell;
    repeat->interval = H::kStartGlowRest;
    // The last link of a chain: this component is given the delay and both others, the repeater is
    // given the tween and the rest between bursts, and the tween does the scaling. They are
    // created in reverse, so each pointer exists before it is handed on.
    auto* later = glow->gameObject()->AddComponent<DelayedEnableTweenLoops>();
    later->delay = H::kStartGlowDelay;
    later->component = repeat;
    later->loopingTween = swell;
}

}  // namespace

void BuildHomeScreen(MenuSceneContext& context) {
    engine::RectTransform* screen = W::Screen(*context.screens, N::kHomeScreen, true);
    auto* entrance = screen->gameObject()->AddComponent<MenuAnimation>();
    // The blocker belongs to the context and is only lent to the animation, which keeps it under
    // the name emptyPanel.
    entrance->emptyPanel = context.blocker;
    context.navigator->menuAnimation = entrance;
    HomeController& home = *context.home;

    UiParts::Label(*screen, N::kLogo, H::kLogo, Strings::kGameTitleCaps, H::kLogoFontSize, TextAnchor::MiddleLeft,
                   L::kText, true);
    UiParts::Label(*screen, N::kLogo, H::kLogoTagline, T::kLogoTagline, L::kSmallFontSize, TextAnchor::MiddleLeft,
                   L::kAccent, true);

    const W::Element topbar = W::TopBar(*screen, home.totalCoinText);
    W::Into(topbar, entrance->topbarCG, entrance->topbarRect);

    const W::Element settings = W::AddElement(*screen, N::kSettingButton, H::kSettingButton);
    W::Round(settings.rect, L::kButtonDark, engine::SpriteId::IconSettings, L::kText, [] {
        Home()->AD_Home2Settings();
        if (MenuAnimationManager* n = Navigator()) n->OpenSettingsPanel();
    });
    W::Into(settings, entrance->settingButtonCG, entrance->settingButtonRect);

    const W::Element daily = W::AddElement(*screen, N::kDailyRewardsButton, H::kDailyRewardsButton);
    W::Round(daily.rect, L::kButtonDark, engine::SpriteId::IconStar, L::kGold, [] {
        if (MenuAnimationManager* n = Navigator()) n->OpenDailyRewards();
    });
    // The dot is a child of the daily rewards button, so it moves and fades with it and needs no
    // entry of its own in the entrance animation.
    engine::RectTransform* dot = UiParts::Place(*daily.rect, N::kNotificationDot, H::kNotificationDot);
    UiParts::AddImage(dot, L::kWarn, engine::SpriteId::Circle);
    dot->gameObject()->AddComponent<NotificationAnimation>();
    W::Into(daily, entrance->dailyRewardsButtonCG, entrance->dailyRewardsButtonRect);

    const W::Element garage = W::AddElement(*screen, N::kGarageButton, H::kGarageButton);
    engine::Button* garageButton = W::Pill(garage.rect, L::kButtonDark, T::kGarage, L::kOnDark, [] {
        Home()->AD_Home2Garage();
        if (MenuAnimationManager* n = Navigator()) n->OpenGarage();
    }, engine::SpriteId::IconHome);
    W::BindCameraHandlers(*garageButton, N::kGarageButton);
    W::Into(garage, entrance->garageButtonCG, entrance->garageButtonRect);

    // The cash advertisement: the first of the navigator's rewarded buttons.
    const W::Element rewarded = W::AddElement(*screen, N::kRewardedAdButton, H::kRewardedAdButton);
    // The reward type sits on the button's own object, so the pointer the handler captures lives
    // as long as the button it belongs to.
    auto* reward = rewarded.rect->gameObject()->AddComponent<SetAdRewardType>();
    reward->type = AdRewardType::Cash;
    // Read before the button is added below, so it equals the place the button will take: with an
    // empty list the index is 0 and the button becomes entry 0. Nothing may be added to
    // rewardedButtons in between, or the click would animate a different button.
    const int index = static_cast<int>(context.navigator->rewardedButtons.size());
    W::Pill(rewarded.rect, L::kCash, "", L::kOnLight, [reward, index] {
        if (MenuAnimationManager* n = Navigator()) {
            // The button's animation is started before the advertisement is requested, with the
            // index choosing the button and the component telling which reward is due.
            n->ShowRewardedAnimation(index);
            n->WatchRewardedAd(reward);
        }
    }, engine::SpriteId::IconPlay);
    UiParts::Label(*rewarded.rect, N::kLabel, H::kRewardedAdCaption, T::kFreeCash, L::kSmallFontSize,
                   TextAnchor::MiddleLeft, L::kOnLight, true);
    context.navigator->rewardAmountTexts.push_back(UiParts::Label(
        *rewarded.rect, N::kRewardAmount, H::kRewardedAdAmount, "", H::kRewardedAdAmountFontSize, TextAnchor::MiddleLeft,
        L::kOnLight, true));
    context.navigator->rewardedButtons.push_back(rewarded.rect);
    W::Into(rewarded, entrance->rewardedAdButtonCG, entrance->rewardedAdButtonRect);

    const W::Element start = W::AddElement(*screen, N::kStartButton, H::kStartButton);
    // The glow is attached before Pill fills the button, so it comes ahead of any children Pill
    // adds.
    BuildStartGlow(*start.rect);
    W::Pill(start.rect, L::kAccent, T::kPlay, L::kOnLight, [] {
        Home()->AD_Home2Modes();
        if (MenuAnimationManager* n = Navigator()) n->Menu2ModeSelection();
    }, engine::SpriteId::IconPlay, H::kStartFontSize);
    W::Into(start, entrance->startButtonCG, entrance->startButtonRect);

    const W::Element rate = W::AddElement(*screen, N::kRateUsButton, H::kRateUsButton);
    W::Pill(rate.rect, L::kButtonDark, T::kRateUs, L::kOnDark, [] { Home()->RateUs(); }, engine::SpriteId::IconStar,
            L::kBodyFontSize);
    W::Into(rate, entrance->rateUsButtonCG, entrance->rateUsButtonRect);
    // The controller gets the whole object, not just the button, so it can switch the entire
    // element on or off.
    home.rateUsButton = rate.rect->gameObject();

    // The promotion's button is up while the promotion is switched on; the promotion's popup
    // answers it.
    const W::Element promo = W::AddElement(*screen, N::kCrossPromoButton, H::kCrossPromoButton);
    W::Pill(promo.rect, L::kButtonDark, T::kMoreGames, L::kOnDark, [] {}, engine::SpriteId::IconPlus, L::kBodyFontSize);
    // The flag is read once, here; a later change does not reach the button by itself. The element
    // is built and registered even when the promotion is off, so the entrance animation's fields
    // are set in both cases.
    promo.rect->gameObject()->SetActive(AdAndAnalyticsManager::state_CrossPromoShow);
    W::Into(promo, entrance->crossPromoButtonCG, entrance->crossPromoButtonRect);

    BuildBikeInfo(*screen, home);
}

}  // namespace game
