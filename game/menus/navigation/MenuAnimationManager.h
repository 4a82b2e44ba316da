#pragma once
// The menu scene's navigator: it knows every screen and overlay and moves between them by hiding
// one and showing the next (each screen's entrance is its animation component's). It also opens
// the screen that a ride left word for when the menu starts, runs the reward fly-in that credits
// cash or gold with particles and a counting balance, blocks touches while a bike-purchase
// animation plays, and hosts the buttons of the cash advertisement.
//
// The screen graph: home to the mode cards, the garage, the settings or the daily bonus; the
// garage to the mode cards or home, and to its upgrade, paint, decal, glove and character
// panels and back; the mode cards to the career level list (career) or the time of day (other
// modes); the time of day to the traffic direction; every back button one step back.
// Works in: Awake (takes Instance, covers the menu while it starts), Start (the start sequence).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class GarageAnimation;
class LevelSelectionAnimation;
class MenuAnimation;
class ModeSelectionAnimation;
class PaintsAnimation;
class SetAdRewardType;
class UpgradeAnimation;

class MenuAnimationManager : public engine::Component {
public:
    // The navigator of the loaded menu scene; null while no menu scene is loaded (which is how a
    // granted cash reward knows where it goes).
    static inline engine::Ref<MenuAnimationManager> Instance;

    // Seconds of the reward fly-in: the balance counts up after the first, the blocker goes and
    // the particles with it after the second.
    static constexpr float kRewardCountStart = 1.55f;
    static constexpr float kRewardCountSeconds = 0.75f;
    static constexpr float kRewardCountEnd = 0.95f;

    engine::Ref<MenuAnimation> menuAnimation;
    engine::Ref<ModeSelectionAnimation> modeSelectionAnimation, dayNightSelectionAnimation, waySelectionAnimation;
    engine::Ref<LevelSelectionAnimation> levelSelectionAnimation;
    engine::Ref<GarageAnimation> garageAnimation;
    engine::Ref<UpgradeAnimation> upgradeAnimation;
    engine::Ref<PaintsAnimation> paintAnimation, glovesAnimation, decalsAnimation;

    engine::Ref<engine::RectTransform> scrollView, content;
    std::vector<engine::Ref<engine::RectTransform>> levelSlots;

    engine::Ref<engine::Object> settingsPanel, dailyRewardsPanel, loadingPanel, emptyPanel, buyAnimation;
    std::vector<engine::Ref<engine::Object>> onBuyAnimHideObjects;

    engine::Ref<engine::Object> cashParticles, goldParticles;
    std::vector<engine::Ref<engine::RectTransform>> rewardedButtons;
    int animIndex = 0;
    std::vector<engine::Ref<engine::Text>> rewardAmountTexts;

    bool cameFromGarage = false;

    // --- the screen graph ---
    void Menu2ModeSelection();
    void Garage2ModeSelection();
    void CloseModeSelection();
    void OpenLevelSelection();
    void CloseLevelSelection();
    void OpenDayNightSelection();
    void CloseDayNightSelection();
    void OpenWaySelection();
    void CloseWaySelection();
    void OpenGarage();
    void CloseGarage();
    void CloseMenu();
    void OpenUpgrade();
    void CloseUpgrade();
    void OpenPaint();
    void ClosePaint();
    void OpenDecals();
    void CloseDecals();
    void OpenGloves();
    void OpenCharacters();
    void CloseGloves();
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void OpenDailyRewards();
    void CloseDailyRewards();

    // Puts `slot` of the level list where the list's view centres, moving the content.
    void ScrollLevelListTo(engine::RectTransform* slot);

    // --- the cash advertisement and the reward fly-in ---
    // The cash-advertisement buttons say which of them was pressed before they ask for one.
    void ShowRewardedAnimation(int index);
    void WatchRewardedAd(SetAdRewardType* rewardTypeHolder);
    // The reward of a cash advertisement: credited at once, flying in from the pressed button
    // (from the middle of the screen when the pressed one is not known).
    void GrantAdCashReward();
    engine::Routine CurrencyRewardRoutine(int cashAmount, int goldAmount, engine::Ref<engine::RectTransform> anchor);

    void ShowBuyAnimation();
    void HideBuyAnimation();
    void PlayButtonSound();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine MenuStartRoutine();
    engine::RectTransform* PressedRewardButton() const;
    // The garage screen gives way to one of its sub-panels, and back.
    void FromGarageTo(const engine::Ref<PaintsAnimation>& panel);
    void BackToGarageFrom(const engine::Ref<PaintsAnimation>& panel);
};

}  // namespace game
