/*
 * Moves the menu between its screens: each open or close method hides one screen and shows the
 * next, and the garage ones also call HomeController so that its data follows. Awake publishes the
 * instance and puts the loading panel up; the routine begun in Start takes it down and goes to the
 * screen a ride asked for, if there is one. The field cameFromGarage remembers where the mode
 * screen was opened from, so that closing it leads back there. The same class pays out rewards,
 * and pays before it animates.
 */
#include "game/menus/navigation/MenuAnimationManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/menus/animation/GarageAnimation.h"
#include "game/menus/animation/LevelSelectionAnimation.h"
#include "game/menus/animation/MenuAnimation.h"
#include "game/menus/animation/ModeSelectionAnimation.h"
#include "game/menus/animation/PaintsAnimation.h"
#include "game/menus/animation/UpgradeAnimation.h"
#include "game/menus/home/HomeController.h"
#include "game/resources/MenuTexts.h"
#include "game/resources/RideTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/services/SetAdRewardType.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SaveSystem.h"
#include "game/state/SoundController.h"

namespace game {

namespace {

// The start sequence's two short waits (the level cards draw themselves once meanwhile), and the
// pause before the promotion is asked about (after the daily bonus's own first look at 0.5 s).
constexpr float kStartStep = 0.01f;
constexpr float kPromotionDelay = 0.6f;
// Menu return targets.
constexpr int kReturnToLevelList = 1;
constexpr int kReturnToModes = 2;

void Click() { SoundController::GetInstance()->PlayButtonClick(); }

// References that are not set are passed over, so a scene without one of the panels still works.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

// Runs the operation only when the reference yields an object; the show and hide helpers below
// rely on this for screens a scene lacks.
template <class T, class Op>
void With(const engine::Ref<T>& ref, Op op) {
    if (T* target = ref.Get()) op(*target);
}

void ShowHome(const engine::Ref<MenuAnimation>& home) { With(home, [](MenuAnimation& m) { m.ShowHomeMenu(); }); }
void HideHome(const engine::Ref<MenuAnimation>& home) { With(home, [](MenuAnimation& m) { m.HideHomeMenu(); }); }
void Show(const engine::Ref<ModeSelectionAnimation>& s) { With(s, [](ModeSelectionAnimation& m) { m.ShowSelectionPanel(); }); }
void Hide(const engine::Ref<ModeSelectionAnimation>& s) { With(s, [](ModeSelectionAnimation& m) { m.HideSelectionPanel(); }); }
void ShowGarage(const engine::Ref<GarageAnimation>& g) { With(g, [](GarageAnimation& m) { m.ShowGarageScreen(); }); }
void HideGarage(const engine::Ref<GarageAnimation>& g) { With(g, [](GarageAnimation& m) { m.HideGarageScreen(); }); }
void ShowSub(const engine::Ref<PaintsAnimation>& p) { With(p, [](PaintsAnimation& m) { m.ShowGarageSubPanel(); }); }
void HideSub(const engine::Ref<PaintsAnimation>& p) { With(p, [](PaintsAnimation& m) { m.HideGarageSubPanel(); }); }

// Reads a plain one-shot value and clears it.
bool Take(const char* key, int value) {
    // The value is cleared only when it matches, so the same key can be tried for several targets
    // in turn: a stored 2 survives the question for 1 and is taken by the question for 2. As 0
    // means nothing is stored, it cannot serve as a target.
    if (engine::PlayerPrefs::GetInt(key, 0) != value) return false;
    engine::PlayerPrefs::SetInt(key, 0);
    return true;
}

}  // namespace

// --- lifecycle --------------------------------------------------------------------------------------

void MenuAnimationManager::Awake() {
    // HomeController finds the navigator through this reference, so it is set before anything
    // else.
    Instance = this;
    // Covers the screen while the level list is briefly up; MenuStartRoutine takes it down again.
    SetActive(loadingPanel, true);
    // Up for a moment, so that every level card draws itself once before the menu shows.
    With(levelSelectionAnimation, [](LevelSelectionAnimation& list) { list.gameObject()->SetActive(true); });
    const std::string amount = MenuTexts::kRewardAmountPrefix + std::to_string(AdAndAnalyticsManager::rewardAmount) +
                               MenuTexts::kRewardAmountSuffix;
    for (const auto& label : rewardAmountTexts) {
        if (engine::Text* t = label.Get()) t->text = amount;
    }
}

void MenuAnimationManager::Start() { StartRoutine(MenuStartRoutine()); }

engine::Routine MenuAnimationManager::MenuStartRoutine() {
    // One wait passes with the list up and a second after it is hidden, and only then does the
    // loading panel go.
    co_await engine::WaitForSeconds{kStartStep};
    With(levelSelectionAnimation, [](LevelSelectionAnimation& list) { list.HideLevelList(); });
    co_await engine::WaitForSeconds{kStartStep};
    SetActive(loadingPanel, false);

    // At most one stored request is followed. Each branch leaves the routine, so a player sent
    // straight to a screen is not offered the promotion on this visit.
    if (Take(RideTexts::kMenuReturnTargetKey, kReturnToLevelList)) {
        OpenLevelSelection();
        co_return;
    }
    if (Take(RideTexts::kMenuReturnTargetKey, kReturnToModes)) {
        Show(modeSelectionAnimation);
        co_return;
    }
    if (Take(MenuTexts::kOpenGarageKey, 1)) {
        OpenGarage();
        co_return;
    }
    // With the two start steps, the promotion is asked about no earlier than 0.01 + 0.01 + 0.6 =
    // 0.62 seconds after Start.
    co_await engine::WaitForSeconds{kPromotionDelay};
    // Online, the promotion's popup is offered now, when its own rules allow. The daily bonus
    // holds it back on a visit on which it opened itself.
    if (AdAndAnalyticsManager::internetReachable) {
        if (CrossPromoManager* promotion = CrossPromoManager::instance.Get()) promotion->TryShowPromo();
    }
}

// --- the screen graph -----------------------------------------------------------------------------

void MenuAnimationManager::Menu2ModeSelection() {
    Click();
    HideHome(menuAnimation);
    // Cleared here and set in Garage2ModeSelection; CloseModeSelection only reads it.
    cameFromGarage = false;
    Show(modeSelectionAnimation);
}

void MenuAnimationManager::Garage2ModeSelection() {
    Click();
    cameFromGarage = true;
    // This also saves the garage's data and brings the home menu up, so the mode screen has to be
    // shown after it.
    CloseGarage();
    Show(modeSelectionAnimation);
}

void MenuAnimationManager::CloseModeSelection() {
    Hide(modeSelectionAnimation);
    // After Garage2ModeSelection the way back is OpenGarage, which hides the home menu again;
    // after Menu2ModeSelection it is the home menu itself. Each way back asks for the interstitial
    // of its own transition.
    if (cameFromGarage) {
        OpenGarage();
        AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::Modes2Garage);
    } else {
        ShowHome(menuAnimation);
        AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::Modes2Home);
    }
    Click();
}

void MenuAnimationManager::OpenLevelSelection() {
    Hide(modeSelectionAnimation);
    const int current = Levels::GetInstance()->currentMissionIndex;
    // The list is scrolled to the current level before it is shown. An index outside the slots
    // leaves the list where it was: with 10 slots, 9 is the last that scrolls.
    if (current >= 0 && current < static_cast<int>(levelSlots.size())) ScrollLevelListTo(levelSlots[current].Get());
    With(levelSelectionAnimation, [](LevelSelectionAnimation& list) { list.ShowLevelList(); });
}

void MenuAnimationManager::CloseLevelSelection() {
    With(levelSelectionAnimation, [](LevelSelectionAnimation& list) { list.HideLevelList(); });
    Show(modeSelectionAnimation);
}

void MenuAnimationManager::OpenDayNightSelection() {
    Hide(modeSelectionAnimation);
    Show(dayNightSelectionAnimation);
}

void MenuAnimationManager::CloseDayNightSelection() {
    Hide(dayNightSelectionAnimation);
    Show(modeSelectionAnimation);
}

// The time-of-day screen stays beneath the direction screen.
void MenuAnimationManager::OpenWaySelection() { Show(waySelectionAnimation); }

void MenuAnimationManager::CloseWaySelection() {
    Hide(waySelectionAnimation);
    Show(dayNightSelectionAnimation);
    Click();
}

// The screens change first, then HomeController marks the garage as open and both its sub-panels
// as closed.
void MenuAnimationManager::OpenGarage() {
    Click();
    HideHome(menuAnimation);
    ShowGarage(garageAnimation);
    HomeController::GetInstance()->OpenGarageHideCharacters();
}

void MenuAnimationManager::CloseGarage() {
    Click();
    // Reset while the garage is still shown, so that the next visit starts with its tabs in their
    // initial state.
    With(garageAnimation, [](GarageAnimation& garage) { garage.ResetGarageTabs(); });
    HideGarage(garageAnimation);
    ShowHome(menuAnimation);
    // Comes last: it clears the garage flags and saves the progress and the bike.
    HomeController::GetInstance()->CloseGarage();
}

void MenuAnimationManager::CloseMenu() { HideHome(menuAnimation); }

// Only the screens change. HomeController is not told, so the garage still counts as open while
// the upgrade panel is up, and CloseUpgrade can simply show it again.
void MenuAnimationManager::OpenUpgrade() {
    HideGarage(garageAnimation);
    With(upgradeAnimation, [](UpgradeAnimation& panel) { panel.ShowUpgradePanel(); });
}

void MenuAnimationManager::CloseUpgrade() {
    With(upgradeAnimation, [](UpgradeAnimation& panel) { panel.HideUpgradePanel(); });
    ShowGarage(garageAnimation);
}

void MenuAnimationManager::OpenPaint() { FromGarageTo(paintAnimation); }
void MenuAnimationManager::ClosePaint() { BackToGarageFrom(paintAnimation); }
void MenuAnimationManager::OpenDecals() { FromGarageTo(decalsAnimation); }
void MenuAnimationManager::CloseDecals() { BackToGarageFrom(decalsAnimation); }
void MenuAnimationManager::OpenGloves() { FromGarageTo(glovesAnimation); }
// The characters share the gloves' panel, and its back button closes both.
void MenuAnimationManager::OpenCharacters() { FromGarageTo(glovesAnimation); }
void MenuAnimationManager::CloseGloves() { BackToGarageFrom(glovesAnimation); }

// The shared way into the paint, decal and glove panels. As with the upgrade panel, the garage
// stays open in HomeController's data; BackToGarageFrom is the way back.
void MenuAnimationManager::FromGarageTo(const engine::Ref<PaintsAnimation>& panel) {
    HideGarage(garageAnimation);
    ShowSub(panel);
}

void MenuAnimationManager::BackToGarageFrom(const engine::Ref<PaintsAnimation>& panel) {
    HideSub(panel);
    ShowGarage(garageAnimation);
}

void MenuAnimationManager::OpenSettingsPanel() { SetActive(settingsPanel, true); }

void MenuAnimationManager::CloseSettingsPanel() {
    Click();
    SetActive(settingsPanel, false);
    SaveSystem::SaveSettings();
    SaveSystem::SaveMarkerString();
    SaveSystem::SaveControls();
    // The disk write follows the three saves, so that it takes in all of them.
    SaveSystem::SaveToDisk();
    ShowHome(menuAnimation);
}

void MenuAnimationManager::OpenDailyRewards() { SetActive(dailyRewardsPanel, true); }

void MenuAnimationManager::CloseDailyRewards() {
    SetActive(dailyRewardsPanel, false);
    ShowHome(menuAnimation);
}

// Works out the list position that brings the slot to the list's anchor point. Both points are
// measured in the view's space and subtracted: a list at y 100 with its slot at y -200 gives an
// anchored y of 300. The slot moves along with the list, so the difference does not depend on how
// far the list is already scrolled, and repeated calls give the same result.
void MenuAnimationManager::ScrollLevelListTo(engine::RectTransform* slot) {
    engine::RectTransform* view = scrollView.Get();
    engine::RectTransform* list = content.Get();
    if (view == nullptr || list == nullptr || slot == nullptr) return;
    // Pending layout is settled first; otherwise the positions read below could be out of date.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 listAt = view->InverseTransformPoint(list->position());
    const engine::Vector3 slotAt = view->InverseTransformPoint(slot->position());
    list->SetAnchoredPosition({listAt.x - slotAt.x, listAt.y - slotAt.y});
}

// --- the cash advertisement and the reward fly-in ----------------------------------------------------

void MenuAnimationManager::ShowRewardedAnimation(int index) { animIndex = index; }

void MenuAnimationManager::WatchRewardedAd(SetAdRewardType* rewardTypeHolder) {
    if (rewardTypeHolder == nullptr) return;
    AdAndAnalyticsManager::RequestRewardedAd(rewardTypeHolder->type);
}

// The index comes from ShowRewardedAnimation, which must run before the reward is granted. An
// index below 0 or past the last button gives null, and the particles then play wherever they
// already are.
engine::RectTransform* MenuAnimationManager::PressedRewardButton() const {
    if (animIndex < 0 || animIndex >= static_cast<int>(rewardedButtons.size())) return nullptr;
    return rewardedButtons[animIndex].Get();
}

void MenuAnimationManager::GrantAdCashReward() {
    // The gold amount is 0, so only the cash branch of the routine runs its particles.
    StartRoutine(CurrencyRewardRoutine(AdAndAnalyticsManager::rewardAmount, 0, PressedRewardButton()));
}

// Pays and saves first, then plays the fly-in, so leaving the game during the animation does not
// cost the player the reward. The anchor is held as a reference because the routine goes on after
// its caller has returned.
engine::Routine MenuAnimationManager::CurrencyRewardRoutine(int cashAmount, int goldAmount,
                                                            engine::Ref<engine::RectTransform> anchor) {
    PlayerProgress::EarnGold(goldAmount);
    PlayerProgress::EarnCash(cashAmount);
    // Saved at once: the balance is the player's from the moment it shows.
    SaveSystem::SaveProgressFlags();
    SaveSystem::SaveProgressCounters();
    SaveSystem::SaveToDisk();
    // Stays up until both waits are over.
    SetActive(emptyPanel, true);
    engine::RectTransform* from = anchor.Get();
    if (cashAmount > 0) {
        SetActive(cashParticles, true);
        // The cash particles become a child of the pressed button and sit at its middle: anchors
        // of 0.5 with no offset.
        if (engine::Object* particles = cashParticles.Get(); particles != nullptr && from != nullptr) {
            particles->transform().SetParent(from, false);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&particles->transform())) {
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect->SetAnchoredPosition({0.0f, 0.0f});
            }
        }
    }
    if (goldAmount > 0) {
        SetActive(goldParticles, true);
        if (engine::Object* particles = goldParticles.Get(); particles != nullptr && from != nullptr) {
            // The gold particles become a sibling of the button instead, so they copy its anchors
            // and position to land on the same spot.
            particles->transform().SetParent(from->parent(), false);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&particles->transform())) {
                rect->SetAnchors(from->anchorMin(), from->anchorMax());
                rect->SetAnchoredPosition(from->anchoredPosition());
            }
        }
    }
    co_await engine::WaitForSeconds{kRewardCountStart};
    // The balance was raised above, so the count runs from the old label text to the new total. A
    // reward of gold alone passes false, and the cash labels do not count.
    HomeController::GetInstance()->AnimateCoinCounter(kRewardCountSeconds, cashAmount > 0);
    co_await engine::WaitForSeconds{kRewardCountEnd};
    SetActive(emptyPanel, false);
    // The particles must be switched off here, because the fly-in's clip restarts only when its
    // object is enabled again.
    SetActive(cashParticles, false);
    SetActive(goldParticles, false);
    // Saved a second time to take in progress that changed during the waits.
    SaveSystem::SaveProgressFlags();
    SaveSystem::SaveProgressCounters();
    SaveSystem::SaveToDisk();
}

// Nothing here ends the animation by itself; HideBuyAnimation has to be called to give the hidden
// objects back.
void MenuAnimationManager::ShowBuyAnimation() {
    SetActive(buyAnimation, true);
    SetActive(emptyPanel, true);
    for (const auto& object : onBuyAnimHideObjects) SetActive(object, false);
}

void MenuAnimationManager::HideBuyAnimation() {
    SetActive(buyAnimation, false);
    SetActive(emptyPanel, false);
    // Every object in the list is switched on, including one that was already off before
    // ShowBuyAnimation, so the list should hold only objects that are normally visible.
    for (const auto& object : onBuyAnimHideObjects) SetActive(object, true);
}

void MenuAnimationManager::PlayButtonSound() { Click(); }

}  // namespace game
