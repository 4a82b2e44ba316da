/*
 * Builds what lies over the menu's screens: the settings frame, the daily bonus, the purchase
 * banner, the two reward bursts, the loading cover and the toasts. Everything but the toasts is
 * parented to the context's overlays; the toasts get a canvas with its own sorting order. Most of
 * the objects are handed to the menu navigator, which the close buttons look up again when
 * pressed. Amounts and settings rows are left for other classes to fill in.
 */
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/menus/animation/DailyRewardsAnimation.h"
#include "game/menus/animation/SettingsSlotAnimation.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/home/RewardFlyInSounds.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/MenuOverlayLayout.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/resources/MenuTexts.h"
#include "game/resources/ToastLayout.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

namespace L = MenuLayout;
namespace N = MenuSceneTexts;
namespace O = MenuOverlayLayout;
namespace T = MenuTexts;
namespace W = MenuWidgets;

// May return null, so the click handlers below test it before closing anything.
MenuAnimationManager* Navigator() { return MenuAnimationManager::Instance.Get(); }

// The settings' frame: the panel with its header and close button; the settings screen puts its
// tabs and rows in the rows' rectangle, which brings them in row by row.
void BuildSettings(MenuSceneContext& context) {
    engine::RectTransform* screen = W::Screen(*context.overlays, N::kSettingsPanel, false);
    // The shade takes the pointer, so presses beside the panel do not reach the menu underneath.
    UiParts::AddImage(UiParts::Fill(*screen, N::kShade), L::kModalShade)->raycastTarget = true;
    engine::RectTransform* panel = W::Panel(*screen, N::kPanel, O::kSettingsPanel);
    W::Label(*panel, N::kHeader, O::kSettingsHeader, T::kSettingsHeader, L::kTitleFontSize, L::kText);
    // The rows' rectangle is empty here; the animation sits on it so that rows added later are its
    // children.
    UiParts::Place(*panel, N::kSettingsRows, O::kSettingsRows)->gameObject()->AddComponent<SettingsSlotAnimation>();
    // Centred on the panel's top right corner and moved 10 units in and down. The handler makes
    // home's call first, then closes the panel if a navigator exists.
    W::Round(UiParts::Place(*panel, N::kCloseButton, {{1, 1}, {0.5f, 0.5f}, {-10, -10}, {64, 64}}), L::kButtonDark,
             engine::SpriteId::IconClose, L::kText, [] {
                 HomeController::GetInstance()->AD_Settings2Home();
                 if (MenuAnimationManager* n = Navigator()) n->CloseSettingsPanel();
             });
    // The navigator gets the whole screen, shade included, so switching it takes both away
    // together.
    context.navigator->settingsPanel = screen->gameObject();
}

// The daily bonus: a row of seven days, which the daily bonus fills and marks.
void BuildDailyRewards(MenuSceneContext& context) {
    engine::RectTransform* screen = W::Screen(*context.overlays, N::kDailyRewardsPanel, false);
    W::Shade(*screen, L::kScreenShadeTop, L::kScreenShade);
    auto* entrance = screen->gameObject()->AddComponent<DailyRewardsAnimation>();
    const W::Element header = W::AddElement(*screen, N::kHeader, O::kDailyHeader);
    UiParts::AddText(UiParts::Fill(*header.rect, N::kLabel), T::kDailyHeader, L::kHeaderFontSize,
                     engine::TextAnchor::MiddleCenter, L::kText, true);
    W::Into(header, entrance->headerCG, entrance->headerRect);
    const W::Element back = W::BackButton(*screen, N::kBackButton, [] {
        if (MenuAnimationManager* n = Navigator()) n->CloseDailyRewards();
    });
    W::Into(back, entrance->backButtonCG, entrance->backButtonRect);
    // The bar receives home's list of coin texts, so its balance is kept up to date along with the
    // others in that list.
    const W::Element bar = W::TopBar(*screen, context.home->totalCoinText);
    W::Into(bar, entrance->topbarCG, entrance->topbarRect);
    // Centres the row on the screen. With seven slots the first lies 3 steps left of the middle,
    // the fourth on it and the seventh 3 steps right.
    const float first = -O::kDailyStep * static_cast<float>(O::kDailySlots - 1) * 0.5f;
    for (int i = 0; i < O::kDailySlots; ++i) {
        const W::Element day =
            W::AddElement(*screen, N::kDailySlot, {{0.5f, 0.5f}, {0.5f, 0.5f}, {first + O::kDailyStep * i, -20}, O::kDailySlot});
        UiParts::AddPanel(day.rect, L::kPanelRaised);
        UiParts::AddPanel(UiParts::Fill(*day.rect, N::kCardBorder), L::kPanelEdge, engine::SpriteId::PanelOutline);
        W::Label(*day.rect, N::kLabel, O::kDailyDay, T::kDayPrefix + std::to_string(i + 1), L::kBodyFontSize, L::kTextMuted);
        // The last day stands out with a gold star; the days before it show a coin.
        UiParts::AddImage(UiParts::Place(*day.rect, N::kIcon, O::kDailyIcon), i + 1 == O::kDailySlots ? L::kGold : L::kCash,
                          i + 1 == O::kDailySlots ? engine::SpriteId::IconStar : engine::SpriteId::IconCoin);
        // Blank until the daily bonus writes the day's amount.
        W::Label(*day.rect, N::kPillValue, O::kDailyAmount, "", L::kBodyFontSize, L::kText);
        // Slots are added in day order, so entry 0 is day 1. The entrance takes just their canvas
        // groups, not their rectangles.
        entrance->slotList.push_back(day.group);
    }
    context.navigator->dailyRewardsPanel = screen->gameObject();
}

// The fly-in's clip: its length, and the events that sound the coins.
std::shared_ptr<const engine::AnimatorController> FlyInClip() {
    // Built on the first call and kept for the life of the program, so the coin and the star burst
    // share one controller. It is handed out as const because a change for one would change the
    // other.
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = N::kFlyInState;
        clip->length = O::kFlyInSeconds;
        clip->loop = false;
        // Each entry is a time within the clip and the name of the event raised then. The times
        // have to lie within kFlyInSeconds, as the clip does not loop.
        clip->events = {{N::kCoinSpawnAt, N::kCoinSpawnEvent}, {N::kCoinAddAt, N::kCoinAddEvent}};
        auto c = std::make_shared<engine::AnimatorController>();
        // The state takes its length from the clip, so changing kFlyInSeconds changes both.
        c->states.push_back({N::kFlyInState, clip, clip->length, 1.0f, {}});
        return c;
    }();
    return controller;
}

// Coins or stars that burst off the pressed button, with the fly-in's sounds.
engine::Object* Particles(engine::RectTransform& parent, const char* name, engine::SpriteId sprite, engine::Color colour) {
    engine::RectTransform* rect = UiParts::Centre(parent, name, O::kParticles);
    auto* particles = rect->gameObject()->AddComponent<engine::UIParticleSystem>();
    particles->sprite = engine::Sprites::Get(sprite);
    particles->burstCount = O::kParticleBurst;
    // Sizes run from 70 percent of kParticleSize up to the full size: for a size of 50, from 35 to
    // 50.
    particles->sizeMin = O::kParticleSize * 0.7f;
    particles->sizeMax = O::kParticleSize;
    particles->startColor = colour;
    // The animator and the sounds share the particles' object, so switching that object on or off
    // affects all three.
    rect->gameObject()->AddComponent<engine::Animator>()->SetController(FlyInClip());
    rect->gameObject()->AddComponent<RewardFlyInSounds>();
    // Switched off last, once every component is in place.
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

}  // namespace

// Needs the context's overlays, navigator and home, since the builders write into the last two as
// they go.
void BuildMenuOverlays(MenuSceneContext& context) {
    BuildSettings(context);
    BuildDailyRewards(context);
    MenuAnimationManager& navigator = *context.navigator;

    // The purchase animation's banner: the garage's purchase plays its own animation under it.
    engine::RectTransform* buy = UiParts::Place(*context.overlays, N::kBuyAnimation, O::kBuyBanner);
    // The banner's text is fixed; its label has the banner's own size and so is centred on it.
    UiParts::AddPanel(buy, L::kAccent, engine::SpriteId::Pill);
    W::Label(*buy, N::kLabel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, O::kBuyBanner.size}, T::kNewBike, L::kHeaderFontSize,
             L::kOnLight);
    buy->gameObject()->SetActive(false);
    // The navigator keeps the object itself, as that is what has to be switched on to show the
    // banner.
    navigator.buyAnimation = buy->gameObject();

    navigator.cashParticles = Particles(*context.overlays, N::kCashParticles, engine::SpriteId::IconCoin, L::kCash);
    navigator.goldParticles = Particles(*context.overlays, N::kGoldParticles, engine::SpriteId::IconStar, L::kGold);

    // The cover over the menu while it starts (the start sequence lifts it).
    engine::RectTransform* cover = UiParts::Fill(*context.overlays, N::kLoadingPanel);
    // While the cover is shown it also takes the pointer, so nothing beneath it can be pressed.
    UiParts::AddImage(cover, L::kScreenShade)->raycastTarget = true;
    cover->gameObject()->SetActive(false);
    navigator.loadingPanel = cover->gameObject();

    // The toasts, above everything but the transition.
    engine::Canvas* toasts = UiParts::MakeCanvas(N::kToastCanvas, L::kToastSortingOrder);
    // The manager lives on the toasts' canvas, and its message panel is made under the same canvas
    // at the place ToastLayout gives for the menu.
    auto* manager = toasts->gameObject()->AddComponent<ToastManager>();
    manager->AdrewardMessage = ToastManager::MakePanel(toasts->transform(), ToastLayout::kMenuAnchor, ToastLayout::kMenuPosition);
}

}  // namespace game
