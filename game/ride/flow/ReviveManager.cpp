/*
 * Offers a crashed or timed-out player a way back into the ride and carries out the answer. The
 * offer routine marks the crash, dresses the panel, waits, opens it and starts a countdown;
 * paying, an advertisement, declining or running out of time then closes it. An open-offer flag,
 * set as the panel opens and cleared as it hides, makes answers outside that span do nothing. A
 * revive pays, saves, adds time and restarts the ride through the HUD and GameUI, while declining
 * or waiting too long leads to the results.
 */
#include "game/ride/flow/ReviveManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/resources/FlowTexts.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"

namespace game {

namespace {

using Ads = AdAndAnalyticsManager;

// Before the panel opens, while the crash settles.
constexpr float kPanelDelay = 1.0f;
// The crash look's caption: a whole number of bones in this range.
constexpr int kFewestBones = 4;
constexpr int kMostBones = 19;
// The gold button shows from this much gold on.
constexpr int kGoldForButton = 5;
// Seconds a revive adds: to a max-combo career level, to any other career level, to a time trial.
constexpr float kComboLevelBonus = 30.0f;
constexpr float kCareerBonus = 20.0f;
constexpr float kTimeTrialBonus = 30.0f;

// Sprite entries: the time-up look and the crash look.
constexpr int kTimeUpLook = 0;
// The same index picks from iconSprites and popUpSprites, so both need their entries in this
// order.
constexpr int kCrashLook = 1;

// This helper and the ones below skip a reference that is not set, so the sequence runs on without
// that element.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}
void SetLabelShown(const engine::Ref<engine::Text>& label, bool shown) {
    if (engine::Text* t = label.Get()) t->gameObject()->SetActive(shown);
}
void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (engine::Image* i = image.Get()) i->fillAmount = fill;
}
void SetSprite(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* i = image.Get()) i->sprite = sprite;
}

void SetHeadVolume(BikeController* bike, float volume) {
    if (bike == nullptr) return;
    if (AnimationToRagdoll* rider = bike->ragdoll.Get()) {
        if (engine::AudioSource* head = rider->headAudio.Get()) head->SetVolume(volume);
    }
}

void ShowResults() {
    if (GameOverManager* results = GameOverManager::Instance.Get()) results->ShowResults();
}

}  // namespace

void ReviveManager::Awake() {
    Instance = this;
    SetActive(notEnoughCash, false);
}

// The label and the charge both come from here, so they follow the same rule: a negative
// configured amount counts as 0, which makes the revive free.
int ReviveManager::RevivePrice() { return std::max(Ads::reviveAmount, 0); }

engine::Routine ReviveManager::ShowReviveOffer() { return ReviveOfferRoutine(); }

engine::Routine ReviveManager::ReviveOfferRoutine() {
    GameUI* flow = GameUI::GetInstance();
    BikeController* bike = flow->motorMover.Get();
    // A timed-out ride counts as crashed too, so that the revive puts the bike back on the road.
    if (bike != nullptr) bike->isCrashed = true;
    // GameUI::RefreshDisplay reads this flag too and keeps the wind effect off while it is set.
    if (FollowCamera* camera = flow->followCamera.Get()) camera->crashed = true;

    SetLabel(levelText, std::to_string(Levels::GetInstance()->selectedMissionIndex + 1));
    SetLabel(reviveAmount, std::to_string(RevivePrice()) + RideTexts::kCurrencySuffix);

    SoundController::GetInstance()->StopAll(true, false);
    SetHeadVolume(bike, 0.0f);
    // Silent until the bike's next speed update gives the engine its volume again.
    if (bike != nullptr) {
        if (engine::EngineSound* voice = bike->engineSoundComponent.Get()) voice->masterVolume = 0.0f;
    }

    SetActive(levelInfo, false);
    const Mode mode = RideSettings::mode;
    const bool timedMode = mode == Mode::Career || mode == Mode::TimeTrial;
    const PlayManager* rules = PlayManager::CachedInstance();
    // Exactly 0 already counts as time up, while a crash with 0.5 s left gets the crash look and a
    // bone count. Modes other than Career and TimeTrial get the crash look whatever timeLeft
    // holds.
    if (timedMode && rules != nullptr && rules->timeLeft <= 0.0f) {
        SetSprite(icon, iconSprites[kTimeUpLook]);
        SetSprite(popUpBG, popUpSprites[kTimeUpLook]);
        SetLabelShown(bonesText, false);
    } else {
        SetSprite(icon, iconSprites[kCrashLook]);
        SetSprite(popUpBG, popUpSprites[kCrashLook]);
        const int bones = engine::Random::Stream(FlowTexts::kBonesRandomStream).RangeInclusive(kFewestBones, kMostBones);
        SetLabel(bonesText, std::to_string(bones) + RideTexts::kBonesSuffix);
        SetLabelShown(bonesText, true);
    }
    if (mode == Mode::Career) SetActive(levelInfo, true);

    co_await engine::WaitForSeconds{kPanelDelay};

    SetActive(revivePanel, true);
    // Set only after the delay, so the answer handlers and GameUI::OnNextButtonClicked ignore
    // presses that come before the panel is open.
    offerOpen_ = true;
    Ads::TryShowBanner(BannerPlacement::Square_Revive);
    // The handle is kept so that an answer can stop the countdown. Left running, it would expire
    // without checking the offer and show the results over a revived ride.
    countdownRoutine = StartRoutine(ReviveCountdownRoutine());
    SetActive(goldButton, PlayerProgress::gold >= kGoldForButton);
}

engine::Routine ReviveManager::ReviveCountdownRoutine() {
    float remaining = maxTime;
    SetFill(timerFillImage, 1.0f);
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime;
        SetFill(timerFillImage, maxTime > 0.0f ? std::max(remaining, 0.0f) / maxTime : 0.0f);
        // Rounded up: with 2.3 s left the label reads 3, and it reaches 0 only when the time is
        // gone.
        SetLabel(timerText, std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0f)))));
        co_await engine::NextFrame{};
    }
    // Nobody answered: the ride ends.
    countdownRoutine = {};
    Ads::TryShowTransitionInterstitial(AdTransition::GameFailTo);
    HideRevivePanel();
    ShowResults();
}

void ReviveManager::StopCountdown() {
    if (countdownRoutine) StopRoutine(countdownRoutine);
    countdownRoutine = {};
}

void ReviveManager::OnContinueYesClicked() {
    if (!offerOpen_) return;
    SoundController::GetInstance()->PlayButtonClick();
    const int price = RevivePrice();
    // Cash equal to the price is enough: 500 against a price of 500 revives and leaves 0.
    if (PlayerProgress::cash < price) {
        // Nothing is bought; the offer stays open with its countdown running.
        SetActive(notEnoughCash, true);
        return;
    }
    Revive(price);
    StopCountdown();
}

void ReviveManager::ReviveWithAd() {
    // An advertisement that pays out after the offer closed comes too late.
    if (!offerOpen_) return;
    // A price of 0 leaves the cash alone, but the revive counters still move and are saved as for
    // a bought revive.
    Revive(0);
    StopCountdown();
    Ads::HideBannerOfType(BannerType::MediumRectangle);
}

void ReviveManager::OnContinueNoClicked() {
    if (!offerOpen_) return;
    StopCountdown();
    SoundController::GetInstance()->PlayButtonClick();
    engine::Time::timeScale = 1.0f;
    ShowResults();
    HideRevivePanel();
    Ads::TryShowTransitionInterstitial(AdTransition::GameFailTo);
}

// Clearing the flag is what closes the offer for good: both buttons, the advertisement's reward
// and GameUI's skip check it before acting.
void ReviveManager::HideRevivePanel() {
    SetActive(revivePanel, false);
    offerOpen_ = false;
}

// The order matters: payment and counters are saved before the ride changes, and the offer closes
// before the banners and HUD switch back. Raising a negative price to 0 keeps the subtraction
// below from adding cash.
void ReviveManager::Revive(int price) {
    if (!offerOpen_) return;
    price = std::max(price, 0);

    // 1. Pay and count; on disk at once.
    PlayerProgress::cash = Utility::SaturatingAdd(PlayerProgress::cash, -price);
    PlayerProgress::revivesBought = Utility::SaturatingAdd(PlayerProgress::revivesBought, 1);
    RideSettings::revivesLeft = Utility::SaturatingAdd(RideSettings::revivesLeft, -1);
    RideSettings::revivesUsed = Utility::SaturatingAdd(RideSettings::revivesUsed, 1);
    SaveSystem::SaveProgressCounters();
    SaveSystem::SaveToDisk();

    // 2, 3.
    HideRevivePanel();
    Ads::HideBannerOfType(BannerType::Adaptive);
    Ads::TryShowBanner(BannerPlacement::Adaptive_Gameplay);
    InGameUIManager* hud = InGameUIManager::Instance.Get();
    if (hud != nullptr) {
        hud->HideBloodSplatters();
        hud->HideGlassCracks();
    }

    // 4. Time to go on with.
    PlayManager* rules = PlayManager::CachedInstance();
    GameUI* flow = GameUI::GetInstance();
    if (rules != nullptr && RideSettings::mode == Mode::Career) {
        const Level* mission = flow->currentMission;
        const bool comboLevel = mission != nullptr && mission->missionType == MissionObjective::Y_MaxCombo_in_X_Secs;
        // Added to the time left, not set in its place: a crash at 12 s goes on with 42 s on a
        // max-combo level and with 32 s on any other career level.
        rules->timeLeft += comboLevel ? kComboLevelBonus : kCareerBonus;
    } else if (rules != nullptr && RideSettings::mode == Mode::TimeTrial) {
        rules->timeLeft += kTimeTrialBonus;
    }

    // 5, 6: the bike comes back and the start sequence runs again.
    if (hud != nullptr) hud->ResumeAfterRevive();
    // EndRide acts only while this is true and ends a ride once, so without raising it again the
    // next crash after a revive could not end the ride.
    flow->isGameOverAvailable = true;
    if (hud != nullptr) hud->SetRidePanelsActive(true);

    // 7.
    SetHeadVolume(flow->motorMover.Get(), 1.0f);
    GameUI::CentreSteering();
}

}  // namespace game
