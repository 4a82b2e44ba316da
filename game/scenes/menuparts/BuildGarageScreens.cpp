/*
 * Builds the garage, its upgrade panel and its paint, decals and gloves panels as object trees
 * under the menu's screens. Each builder creates a screen, adds an animation component to it, and
 * hands that component the canvas group and rectangle of each element it is to move. The component
 * is then stored on the navigator, whose open and close methods the buttons call. The context must
 * already hold the screens root, the home controller and the navigator, and the bike manager must
 * exist, because the information panels read the selected bike while they are built.
 */
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/animation/GarageAnimation.h"
#include "game/menus/animation/PaintsAnimation.h"
#include "game/menus/animation/UpgradeAnimation.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/GarageLayout.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/resources/MenuTexts.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/UiParts.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

namespace G = GarageLayout;
namespace L = MenuLayout;
namespace N = MenuSceneTexts;
namespace T = MenuTexts;
namespace W = MenuWidgets;
using engine::TextAnchor;
using Op = void (MenuAnimationManager::*)();

MenuAnimationManager* Navigator() { return MenuAnimationManager::Instance.Get(); }

// Wraps a navigator method that takes no arguments as a click handler. The navigator is looked up
// at the click and not captured, so the handler holds no pointer that could go stale, and a click
// without a navigator does nothing.
std::function<void()> Go(Op op) {
    return [op] {
        if (MenuAnimationManager* n = Navigator()) (n->*op)();
    };
}

// The tab buttons down the left edge: the garage's panels.
void AddTabs(engine::RectTransform& screen, std::vector<engine::Ref<engine::CanvasGroup>>& groups,
             std::vector<engine::Ref<engine::RectTransform>>& rects) {
    // The order must match kTabButtons and kGarageTabs, because one index picks the object name,
    // the caption and the action. Moving an entry here alone would leave a tab opening a different
    // panel from the one it names.
    static const Op opens[5] = {&MenuAnimationManager::OpenUpgrade, &MenuAnimationManager::OpenPaint,
                                &MenuAnimationManager::OpenDecals, &MenuAnimationManager::OpenGloves,
                                &MenuAnimationManager::OpenCharacters};
    for (int i = 0; i < 5; ++i) {
        const W::Element tab = W::AddElement(
            screen, N::kTabButtons[i], {{0, 0.5f}, {0.5f, 0.5f}, {G::kTabX, G::kFirstTabY + G::kTabStep * i}, G::kTabSize});
        engine::Button* button = W::Pill(tab.rect, G::kTabColour, T::kGarageTabs[i], L::kOnDark, Go(opens[i]),
                                         engine::SpriteId::Count, L::kBodyFontSize);
        W::BindCameraHandlers(*button, N::kTabButtons[i]);
        // Group and rectangle are added in the same pass, so entry i of both lists belongs to tab
        // i. The lists are appended to and not cleared, so each screen passes its own.
        groups.push_back(tab.group);
        rects.push_back(tab.rect);
    }
}

// The panel of the selected bike's name and its three stats, each with its bar.
W::Element InfoPanel(engine::RectTransform& screen, const HudLayout::Placement& at) {
    // The bike is read once, at build time. A null bike is allowed for: the panel and its rows are
    // still made, with the three stats at zero, so the animation gets its element either way.
    const W::Element info = W::AddElement(screen, N::kInfoImage, at);
    UiParts::AddPanel(info.rect, L::kPanel);
    const BikeValues* bike = BikeManager::GetInstance()->GetBikeAt(RideSettings::selectedBikeIndex);
    W::Label(*info.rect, N::kHeader, G::kInfoTitle, bike != nullptr ? bike->bikeName : "", L::kTitleFontSize, L::kText);
    // Power, handling, braking: the same order as kStatNames, which captions these rows and also
    // the upgrade buttons. Each value combines the bike's base with its current upgrade through
    // ShownStat.
    const float stats[3] = {bike != nullptr ? BikeValues::ShownStat(bike->powerBase, bike->powerUpgradeCur) : 0.0f,
                            bike != nullptr ? BikeValues::ShownStat(bike->handlingBase, bike->handlingUpgradeCur) : 0.0f,
                            bike != nullptr ? BikeValues::ShownStat(bike->brakingBase, bike->brakingUpgradeCur) : 0.0f};
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* row = UiParts::Place(*info.rect, N::kStat, {{0.5f, 1}, {0.5f, 1}, {0, G::kStatFirstY + G::kStatStep * i}, {330, 52}});
        UiParts::Label(*row, N::kLabel, G::kStatLabel, T::kStatNames[i], L::kSmallFontSize, TextAnchor::MiddleLeft,
                       L::kTextMuted, true);
        // The cast drops the fraction and does not round, so a stat of 72.9 reads 72 while its bar
        // is filled to 0.729.
        UiParts::Label(*row, N::kPillValue, G::kStatValue, std::to_string(static_cast<int>(stats[i])), L::kBodyFontSize,
                       TextAnchor::MiddleRight, L::kText, true);
        engine::RectTransform* track = UiParts::Place(*row, N::kStat, G::kStatBar);
        UiParts::AddPanel(track, L::kPanelEdge, engine::SpriteId::Pill);
        engine::Image* bar = UiParts::AddFill(UiParts::Fill(*track, N::kStat), G::kStatBarColour,
                                              engine::Image::FillMethod::Horizontal, engine::Image::FillOrigin::Left);
        // The division treats 100 as a full bar, so a stat of 72 fills 0.72 of the track. Nothing
        // is clamped here; the range rests on what ShownStat returns.
        bar->fillAmount = stats[i] / 100.0f;
    }
    return info;
}

// A strip of slots along the bottom, which the garage fills; a panel's slots show its swatch
// (Count: none) in the colours of the table.
W::Element SlotStrip(engine::RectTransform& screen, const HudLayout::Placement& at,
                     engine::SpriteId swatch = engine::SpriteId::Count) {
    const W::Element strip = W::AddElement(screen, N::kSlotHolder, at);
    UiParts::AddPanel(strip.rect, L::kPanel);
    // Half the span between the first and last slot, to the left, which centres the row on the
    // strip. Five slots with a step of 100 would start at -200 and end at 200; an even count puts
    // the strip's middle between two slots.
    const float first = -G::kSlotStep * static_cast<float>(G::kSlotCount - 1) * 0.5f;
    for (int i = 0; i < G::kSlotCount; ++i) {
        engine::RectTransform* slot = UiParts::Centre(*strip.rect, N::kSlot, G::kSlot, {first + G::kSlotStep * i, 0});
        UiParts::AddPanel(slot, G::kSlotColour, engine::SpriteId::SlotFrame);
        // Count serves as the "no swatch" value, so the main garage's strip gets bare frames. With
        // a real swatch, kSwatchColours needs at least kSlotCount entries, since the slot index
        // reads it directly.
        if (swatch != engine::SpriteId::Count) {
            UiParts::AddImage(UiParts::Centre(*slot, N::kIcon, G::kSlot * 0.62f), G::kSwatchColours[i], swatch);
        }
    }
    return strip;
}

void BuildGarage(MenuSceneContext& context) {
    engine::RectTransform* screen = W::Screen(*context.screens, N::kGarageScreen, false);
    auto* garage = screen->gameObject()->AddComponent<GarageAnimation>();
    context.navigator->garageAnimation = garage;
    // Leaving takes two calls, so Go does not fit here. The home controller is told first and is
    // used without a null check, so it must exist whenever the button can be clicked; the
    // navigator is checked, as in Go.
    const W::Element back = W::BackButton(*screen, N::kGarageBackButton, [] {
        HomeController::GetInstance()->AD_Garage2Home();
        if (MenuAnimationManager* n = Navigator()) n->CloseGarage();
    });
    // The result is dereferenced at once, so this relies on BackButton putting its Button
    // component on the element's own object and not on a child.
    W::BindCameraHandlers(*back.rect->gameObject()->GetComponent<engine::Button>(), N::kGarageBackButton);
    W::Into(back, garage->backButtonCG, garage->backButtonRect);
    // Each top bar built here is given the home controller's own totalCoinText, the same member
    // the home screen passes, so the coin displays are all reached through one place.
    const W::Element bar = W::TopBar(*screen, context.home->totalCoinText);
    W::Into(bar, garage->topbarCG, garage->topbarRect);
    const W::Element info = InfoPanel(*screen, G::kInfoPanel);
    W::Into(info, garage->infoImageCG, garage->infoImageRect);
    const W::Element slots = SlotStrip(*screen, G::kSlotHolder);
    W::Into(slots, garage->slotHolderCG, garage->slotHolderRect);
    AddTabs(*screen, garage->tabButtonsCG, garage->tabButtonsRect);

    // The buy button waits off screen until the garage shows it; the ride button takes the
    // selected bike on to the mode cards.
    const W::Element buy = W::AddElement(*screen, N::kBuyButton, G::kBuyButton);
    W::Pill(buy.rect, L::kCash, T::kBuy, L::kOnLight, [] {}, engine::SpriteId::IconCoin);
    buy.group->alpha = 0.0f;
    // Only x changes; the height stays as laid out. The hidden position comes from GarageAnimation
    // itself, so moving it there moves the starting place too.
    buy.rect->SetAnchoredPositionX(GarageAnimation::kButtonHiddenX);
    W::Into(buy, garage->buyButtonCG, garage->buyButtonRect);
    const W::Element ride = W::AddElement(*screen, N::kGarageModesButton, G::kStartButton);
    // Same order as the back button: the home controller's call, then the navigator's move to the
    // mode selection.
    engine::Button* rideButton = W::Pill(ride.rect, L::kAccent, T::kRide, L::kOnLight, [] {
        HomeController::GetInstance()->AD_Garage2Modes();
        if (MenuAnimationManager* n = Navigator()) n->Garage2ModeSelection();
    }, engine::SpriteId::IconPlay);
    W::BindCameraHandlers(*rideButton, N::kGarageModesButton);
    W::Into(ride, garage->startButtonCG, garage->startButtonRect);
}

void BuildUpgrade(MenuSceneContext& context) {
    engine::RectTransform* screen = W::Screen(*context.screens, N::kUpgradeScreen, false);
    auto* upgrade = screen->gameObject()->AddComponent<UpgradeAnimation>();
    context.navigator->upgradeAnimation = upgrade;
    const W::Element back = W::BackButton(*screen, N::kBackButton, Go(&MenuAnimationManager::CloseUpgrade));
    W::Into(back, upgrade->backButtonCG, upgrade->backButtonRect);
    const W::Element bar = W::TopBar(*screen, context.home->totalCoinText);
    W::Into(bar, upgrade->topbarCG, upgrade->topbarRect);
    const W::Element info = InfoPanel(*screen, G::kUpgradePanel);
    W::Into(info, upgrade->infoImageCG, upgrade->infoImageRect);
    AddTabs(*screen, upgrade->tabButtonsCG, upgrade->tabButtonsRect);
    for (int i = 0; i < 3; ++i) {
        const W::Element button = W::AddElement(
            *screen, N::kUpgradeButtons[i], {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, G::kFirstUpgradeY + G::kUpgradeStep * i}, G::kUpgradeButton});
        W::Pill(button.rect, L::kButtonDark, T::kStatNames[i], L::kOnDark, [] {}, engine::SpriteId::IconPlus);
        // Entries 0, 1 and 2 are power, handling and braking, following kStatNames. Code that
        // indexes these lists depends on that order.
        upgrade->upgradeButtonsCG.push_back(button.group);
        upgrade->upgradeButtonsRect.push_back(button.rect);
    }
}

// A sub-panel of the garage (paint, decals, gloves and characters): the strip of swatches, which
// the panel's own manager fills, and the buy or select button.
PaintsAnimation* BuildSubPanel(MenuSceneContext& context, const char* name, const char* header, const char* backName,
                               Op close, engine::SpriteId swatch) {
    // Each call makes a separate screen with its own PaintsAnimation, so the panels share a
    // component type but no state. The differences come in as arguments: object names, header,
    // swatch and the navigator method that closes the panel. The caller must store the returned
    // component on the navigator, as nothing in here does.
    engine::RectTransform* screen = W::Screen(*context.screens, name, false);
    auto* panel = screen->gameObject()->AddComponent<PaintsAnimation>();
    const W::Element back = W::BackButton(*screen, backName, Go(close));
    W::BindCameraHandlers(*back.rect->gameObject()->GetComponent<engine::Button>(), backName);
    W::Into(back, panel->backButtonCG, panel->backButtonRect);
    const W::Element bar = W::TopBar(*screen, context.home->totalCoinText);
    W::Into(bar, panel->topbarCG, panel->topbarRect);
    W::Header(*screen, header);
    const W::Element slots = SlotStrip(*screen, G::kSubSlotHolder, swatch);
    W::Into(slots, panel->slotHolderCG, panel->slotHolderRect);
    AddTabs(*screen, panel->tabButtonsCG, panel->tabButtonsRect);
    const W::Element select = W::AddElement(*screen, N::kBuySelectButton, G::kBuySelectButton);
    W::Pill(select.rect, L::kAccent, T::kSelect, L::kOnLight, [] {}, engine::SpriteId::IconCheck);
    // The animation holds lists for this button, and each panel adds a single entry to them, at
    // index 0.
    panel->buySelectButtonsCG.push_back(select.group);
    panel->buySelectButtonsRect.push_back(select.rect);
    return panel;
}

}  // namespace

void BuildGarageScreens(MenuSceneContext& context) {
    BuildGarage(context);
    BuildUpgrade(context);
    MenuAnimationManager& n = *context.navigator;
    // Each panel must be paired with its own close method, or its back button would close another
    // one. The back button's name matters too, since it is also passed to BindCameraHandlers:
    // paint and decals share a name, gloves has its own.
    n.paintAnimation = BuildSubPanel(context, N::kPaintScreen, T::kPaintHeader, N::kBackButton,
                                     &MenuAnimationManager::ClosePaint, engine::SpriteId::SwatchColor);
    n.decalsAnimation = BuildSubPanel(context, N::kDecalsScreen, T::kDecalsHeader, N::kBackButton,
                                      &MenuAnimationManager::CloseDecals, engine::SpriteId::SwatchDecal);
    n.glovesAnimation = BuildSubPanel(context, N::kGlovesScreen, T::kGlovesHeader, N::kGlovesBackButton,
                                      &MenuAnimationManager::CloseGloves, engine::SpriteId::SwatchGlove);
}

}  // namespace game
