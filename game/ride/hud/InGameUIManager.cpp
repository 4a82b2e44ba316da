/*
 * Writes the state of the ride to the display and passes the button presses on to the ride's flow.
 * The Update methods read the current PlayManager and leave the widgets alone when there is none;
 * the setters take ready values from their caller. Progress along the checkpoint bar comes from
 * the bike's position and the current mission. Crash overlays keep their chosen index and elapsed
 * time between calls, so showing one starts a fade that later FadeCrashEffects calls carry on.
 * Lightning, the splash restart and the objective intro are routines spread over many frames.
 */
#include "game/ride/hud/InGameUIManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/navigation/MenuUiState.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/HudWidgets.h"
#include "game/ride/hud/PopUpAnimation.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/GameSettings.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/Utility.h"

namespace game {

using HudWidgets::IsShown;
using HudWidgets::SetAlpha;
using HudWidgets::SetFill;
using HudWidgets::SetLabel;
using HudWidgets::SetShown;

namespace {

// The combo bar empties over the combo window (3.5 s).
constexpr float kComboFillPerSecond = 0.28571f;
// Opacity a crash overlay starts at.
constexpr float kOverlayAlpha = 0.8f;
// The bike marker rides this far above the checkpoint bar's centre line.
constexpr float kPlayerMarkerY = 15.0f;
// Waits of the objective intro, with the menu's animation step added where it shows.
constexpr float kIntroFirstWait = 2.5f;
constexpr float kIntroSecondWait = 4.0f;
constexpr float kIntroThirdWait = 1.0f;
constexpr float kSplashRestartWait = 1.0f;
// Lightning: the white's rise per second is drawn from this range; the ambient light rises 2.33
// times as fast and both fall at an eighth of their rise; a first flash that is followed by a
// second ends its fall at a higher floor.
constexpr float kFlashRateMin = 8.0f;
constexpr float kFlashRateMax = 14.0f;
constexpr float kAmbientRisePerRate = 2.33f;
constexpr float kFallShare = 0.125f;
constexpr float kFlashFloor = 0.01f;
constexpr float kFirstFlashFloorBeforeSecond = 0.05f;

// Colour entries of the score and timer.
constexpr std::size_t kWarningColourFrom = 2;
// Entries 2 and 3 of scoreValueColor serve twice: as the score's colours in boost states 2 and 3,
// and as the two ends of the timer's blink.
constexpr std::size_t kWarningColourTo = 3;
// This one indexes checkPointsColor, not scoreValueColor.
constexpr std::size_t kReachedColour = 1;

void SetColour(const engine::Ref<engine::Text>& label, const engine::Color& colour) {
    if (engine::Text* t = label.Get()) t->color = colour;
}

engine::Object* ObjectOf(const engine::Ref<engine::RectTransform>& rect) {
    const engine::RectTransform* r = rect.Get();
    return r ? r->gameObject() : nullptr;
}

// Seconds of one of the display's timers with the seconds suffix ("12.3s").
std::string SecondsText(float seconds) { return Utility::FormatSecondsNumber(seconds) + RideTexts::kSecondsSuffix; }

const char* ObjectiveTitle(MissionObjective objective) {
    switch (objective) {
        case MissionObjective::Finish_in_Time: return RideTexts::kObjectiveTitleFinishInTime;
        case MissionObjective::Y_Overtakes_in_X_Secs: return RideTexts::kObjectiveTitleOvertakes;
        case MissionObjective::Y_MaxCombo_in_X_Secs: return RideTexts::kObjectiveTitleMaxCombo;
        case MissionObjective::Y_Distance_in_X_Secs: return RideTexts::kObjectiveTitleDistance;
    }
    // Reached by a value outside the four objectives; the title is then empty.
    return "";
}

// The overlay at index, or null when the index is outside the array.
engine::CanvasGroup* OverlayAt(const std::vector<engine::Ref<engine::CanvasGroup>>& overlays, int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= overlays.size()) return nullptr;
    return overlays[static_cast<std::size_t>(index)].Get();
}

// The index and elapsed time belong to the caller and are what FadeCrashEffects works from.
// Setting the time to 0 starts the fade over, even when the same overlay is drawn again. An empty
// list leaves both values as they were.
void ShowOverlay(const std::vector<engine::Ref<engine::CanvasGroup>>& overlays, int& index, float& elapsed) {
    if (overlays.empty()) return;
    index = engine::Random::Stream("crash overlays").RangeInclusive(0, static_cast<int>(overlays.size()) - 1);
    elapsed = 0.0f;
    if (engine::CanvasGroup* overlay = OverlayAt(overlays, index)) {
        overlay->alpha = kOverlayAlpha;
        overlay->gameObject()->SetActive(true);
    }
}

// Goes through the whole list and not just the current index, so an overlay left from an earlier
// draw disappears too.
void HideOverlays(const std::vector<engine::Ref<engine::CanvasGroup>>& overlays) {
    for (const auto& overlay : overlays) {
        if (engine::CanvasGroup* g = overlay.Get()) {
            g->alpha = 0.0f;
            g->gameObject()->SetActive(false);
        }
    }
}

}  // namespace

void InGameUIManager::Awake() { Instance = this; }

// --- widgets on and off ----------------------------------------------------------------------------

void InGameUIManager::SetPausePanelActive(bool active) { SetShown(pausePanel, active); }

void InGameUIManager::SetRidePanelsActive(bool active) {
    SetShown(inGamePanel, active);
    SetShown(controlPanel, active);
    // Showing the ride panels also clears the crash, time-up and completed messages. Hiding the
    // panels leaves such a message standing.
    if (active) ShowEndMessage(nullptr);
}

void InGameUIManager::SetScoreActive(bool active) { SetShown(ScoreImage, active); }
void InGameUIManager::SetComboActive(bool active) { SetShown(combo, active); }
void InGameUIManager::SetHighSpeedActive(bool active) { SetShown(highSpeed, active); }
void InGameUIManager::SetOppositeLaneActive(bool active) { SetShown(oppositeLine, active); }
void InGameUIManager::SetDistanceActive(bool active) { SetShown(distance, active); }
void InGameUIManager::SetTimerActive(bool active) { SetShown(timer, active); }

// --- texts ------------------------------------------------------------------------------------------

void InGameUIManager::SetScoreText(const std::string& text) { SetLabel(scoreValueText, text); }
void InGameUIManager::SetSpeedText(const std::string& text) { SetLabel(speedValueText, text); }
void InGameUIManager::SetComboText(const std::string& text) { SetLabel(comboText, text + RideTexts::kComboSuffix); }

void InGameUIManager::SetDistanceText(const std::string& text) {
    // Only the suffix follows the setting; the number in the text has to be in that unit already.
    const bool miles = GameSettings::speedUnit == SpeedUnit::Mph;
    SetLabel(distanceValueText, text + (miles ? RideTexts::kMileSuffix : RideTexts::kKilometreSuffix));
}

void InGameUIManager::SetOvertakeText(const std::string& text) { SetLabel(overtakeText, text); }
void InGameUIManager::SetTargetDistanceText(const std::string& text) { SetLabel(targetDistanceText, text); }
void InGameUIManager::SetTargetComboText(const std::string& text) { SetLabel(targetComboText, text); }

void InGameUIManager::SetSpeedUnitLabels(const std::string& text) {
    for (const auto& label : unitTextList) SetLabel(label, text);
}

// --- score boost, combo, badges, timer ----------------------------------------------------------------

void InGameUIManager::SetScoreBoostIcons(const std::array<bool, 3>& shown) {
    // Stops at the shorter of the two, so a scene may have fewer than three icons.
    const std::size_t count = std::min(shown.size(), scoreBoosts.size());
    for (std::size_t i = 0; i < count; ++i) SetShown(scoreBoosts[i], shown[i]);
}

// Touches the icons and the colour only when the state has changed. State 2, for example, shows
// the second icon alone and gives the score colour entry 2; state 0 hides all three icons and uses
// entry 0.
void InGameUIManager::UpdateScoreBoost() {
    const PlayManager* ride = PlayManager::CachedInstance();
    if (!ride) return;
    const int s = static_cast<int>(ride->scoreBoostState);
    if (s == lastBoostState) return;
    SetScoreBoostIcons({s == 1, s == 2, s == 3});
    if (s >= 0 && static_cast<std::size_t>(s) < scoreValueColor.size()) {
        SetColour(scoreValueText, scoreValueColor[static_cast<std::size_t>(s)]);
    }
    // Remembered even when the state has no colour entry, so the icons are not written again on
    // the next call.
    lastBoostState = s;
}

void InGameUIManager::UpdateComboFill() {
    const PlayManager* ride = PlayManager::CachedInstance();
    if (!ride || !IsShown(combo)) return;
    // A timer of 3.5 s gives a fill of practically 1, and 1.75 s gives about 0.5.
    SetFill(comboFillImage, ride->comboTimer * kComboFillPerSecond);
}

void InGameUIManager::UpdateHighSpeedText() {
    const PlayManager* ride = PlayManager::CachedInstance();
    if (ride && IsShown(highSpeed)) SetLabel(highSpeedText, SecondsText(ride->curHighSpeedTimer));
}

void InGameUIManager::UpdateOppositeLaneText() {
    const PlayManager* ride = PlayManager::CachedInstance();
    if (ride && IsShown(oppositeLine)) SetLabel(oppositeLineText, SecondsText(ride->curOpposingLaneTimer));
}

void InGameUIManager::UpdateTimerText() {
    const PlayManager* ride = PlayManager::CachedInstance();
    if (ride && IsShown(timer)) SetLabel(timerValueText, SecondsText(ride->timeLeft));
}

// Blends the timer's colour back and forth between the two warning colours. `whole` is meant to be
// the integer part of `time`.
void InGameUIManager::BlinkTimerColour(int whole, float time) {
    if (scoreValueColor.size() <= kWarningColourTo) return;
    const float f = time - static_cast<float>(whole);
    // Even and odd seconds run in opposite directions, so the colour does not jump when the second
    // changes. At 4.25 the blend is 0.25; at 3.75 it is 1 - 0.75 = 0.25 and at 3.25 it is 0.75.
    // The clamp covers a `whole` that does not match `time`.
    const float k = std::clamp(whole % 2 == 0 ? f : 1.0f - f, 0.0f, 1.0f);
    const engine::Color& from = scoreValueColor[kWarningColourFrom];
    const engine::Color& to = scoreValueColor[kWarningColourTo];
    SetColour(timerValueText, from + (to - from) * k);
}

// Uses plain white and not a list entry, so it works however many colours the scene has set.
void InGameUIManager::ResetTimerColour() { SetColour(timerValueText, engine::Color::White()); }

void InGameUIManager::SetWheelsUpFill(float fill) { SetFill(wheelsUpFillImage, fill); }

// Both speed images get the same fill.
void InGameUIManager::SetSpeedFill(float fill) {
    SetFill(speedFillImage, fill);
    SetFill(speedFillImage2, fill);
}

// --- checkpoint bar ---------------------------------------------------------------------------------

const Level* InGameUIManager::Mission() const {
    // The flow's mission comes first, then the ride's level, and the selected level is the last
    // resort. The result points at an object owned elsewhere, so callers use it and do not keep
    // it.
    if (const GameUI* flow = GameUI::CachedInstance(); flow && flow->currentMission) return flow->currentMission;
    if (const PlayManager* ride = PlayManager::CachedInstance(); ride && ride->currentLevel) return ride->currentLevel;
    return &Levels::GetInstance()->GetSelectedLevel();
}

float InGameUIManager::TrackWidth() const {
    const engine::RectTransform* track = checkPointTrack.Get();
    // Without a track the width is 0, and the checkpoints and the bike marker all land at x 0.
    return track ? track->rect().width : 0.0f;
}

float InGameUIManager::TrackProgress() const {
    const Level* mission = Mission();
    const PlayManager* ride = PlayManager::CachedInstance();
    const BikeController* bike = ride ? ride->playerBike.Get() : nullptr;
    // A length of 0 or less is caught before the division. The bike's Z counts as metres from the
    // start: 1500 on a 6000 m mission gives 0.25.
    if (!mission || !bike || mission->totalDistanceInMeters <= 0.0f) return 0.0f;
    // The marker stays on the bar once the bike is past the finish.
    return std::clamp(bike->GetPositionZ() / mission->totalDistanceInMeters, 0.0f, 1.0f);
}

// Spreads the mission's checkpoints evenly and keeps both ends of the bar free. Three checkpoints
// on a bar 800 wide give a step of 800 / 4 = 200 and markers at 200, 400 and 600.
void InGameUIManager::LayoutCheckpoints() {
    const Level* mission = Mission();
    // A negative count becomes 0, so the divisor n + 1 is at least 1.
    const int n = mission ? std::max(mission->cpCount, 0) : 0;
    const float step = TrackWidth() / static_cast<float>(n + 1);
    checkPointPositionList.resize(static_cast<std::size_t>(n));
    // Runs to the longer list: positions are stored even where the scene has no marker, and
    // markers beyond the count are switched off.
    for (std::size_t j = 0; j < checkPoints.size() || j < checkPointPositionList.size(); ++j) {
        const float x = step * static_cast<float>(j + 1);
        if (j < checkPointPositionList.size()) checkPointPositionList[j] = x;
        if (j >= checkPoints.size()) continue;
        engine::RectTransform* marker = checkPoints[j].Get();
        if (!marker) continue;
        const bool used = static_cast<int>(j) < n;
        marker->gameObject()->SetActive(used);
        if (used) marker->SetAnchoredPosition({x, 0.0f});
    }
}

void InGameUIManager::UpdateProgressMarker() {
    const float p = TrackProgress();
    // Uses the same scale as the checkpoint markers: on a bar 800 wide, progress 0.25 puts the
    // bike at x 200.
    if (engine::RectTransform* marker = player.Get()) marker->SetAnchoredPosition({TrackWidth() * p, kPlayerMarkerY});
    SetFill(playerProgressImage, p);
}

// Recolours the marker of the checkpoint just reached, then counts it, moves the bar's fill and
// shows the added time.
void InGameUIManager::OnCheckpointReached(const std::string& text) {
    // The count before the increase is the index of this checkpoint, so the first one reached
    // recolours image 0. Checkpoints beyond the images are still counted, just not coloured.
    if (checkpointsReached >= 0 && static_cast<std::size_t>(checkpointsReached) < checkPointsImage.size() &&
        checkPointsColor.size() > kReachedColour) {
        if (engine::Image* image = checkPointsImage[static_cast<std::size_t>(checkpointsReached)].Get()) {
            image->color = checkPointsColor[kReachedColour];
        }
    }
    checkpointsReached = Utility::SaturatingAdd(checkpointsReached, 1);
    // This fill takes the progress at the moment of the checkpoint and then stands still, while
    // UpdateProgressMarker keeps moving the bike's own fill.
    SetFill(checkPointProgressImage, TrackProgress());
    HudWidgets::ShowAgain(timeAdded);
    SetLabel(timeAddedText, std::string(RideTexts::kTimeAddedPrefix) + text + RideTexts::kTimeAddedSuffix);
}

// --- pop-ups ------------------------------------------------------------------------------------------

void InGameUIManager::ShowPopUpMessage(const std::string& text, bool right, bool addSeconds) {
    const std::string message = addSeconds ? text + RideTexts::kSecondsSuffix : text;
    // Takes the first pop-up in list order whose object is inactive. Being active is the only sign
    // of being busy, so a pop-up has to switch itself off before it can carry another message.
    for (const auto& entry : popUpAnimation) {
        PopUpAnimation* popUp = entry.Get();
        if (!popUp || popUp->gameObject()->activeSelf()) continue;
        popUp->ShowPopUp(message, right);
        return;
    }
    // Every pop-up is busy: the message is dropped.
}

void InGameUIManager::ShowCrashedPopUp() { ShowEndMessage(crashedPopUp.Get()); }
void InGameUIManager::ShowTimeUpPopUp() { ShowEndMessage(timeUpPopUp.Get()); }
void InGameUIManager::Completed() { ShowEndMessage(completedPopUp.Get()); }

// Compares by identity, so one pass switches the wanted message on and the other two off. Null
// hides all three, which is also what happens when the wanted message is unset in the scene.
void InGameUIManager::ShowEndMessage(const engine::Object* message) {
    for (const engine::Ref<engine::Object>* end : {&crashedPopUp, &timeUpPopUp, &completedPopUp}) {
        SetShown(*end, end->Get() == message && message != nullptr);
    }
}

void InGameUIManager::RestartSplashCanvas() {
    if (gameObject()->activeInHierarchy()) StartRoutine(SplashCanvasRestartRoutine());
}

engine::Routine InGameUIManager::SplashCanvasRestartRoutine() {
    co_await engine::WaitForSeconds{kSplashRestartWait};
    // The canvas is left as it is during the wait; going off and on then makes it appear afresh.
    SetShown(splashCanvas, false);
    SetShown(splashCanvas, true);
}

// --- crash overlays -----------------------------------------------------------------------------------

void InGameUIManager::ShowCrashEffects() {
    // The setting governs the blood alone; the glass cracks are shown either way.
    if (GameSettings::bloodEffects) ShowOverlay(bloodSplatters, bloodIndex, bloodFadeElapsed);
    ShowOverlay(glassBreakers, glassIndex, glassFadeElapsed);
}

// Advances both fades by one frame's time, each with its own duration. The alpha falls in a
// straight line from 0.8: with a fade time of 2 s it is 0.6 after 0.5 s.
void InGameUIManager::FadeCrashEffects() {
    const float dt = engine::Time::deltaTime;
    engine::CanvasGroup* blood = OverlayAt(bloodSplatters, bloodIndex);
    // A fade time of 0 fails this test, so the overlay is hidden at once and the division below is
    // not reached. Switching the blood setting off during a fade ends it in the same way.
    if (GameSettings::bloodEffects && blood && bloodFadeElapsed < bloodFadeTime) {
        bloodFadeElapsed += dt;
        blood->alpha = kOverlayAlpha - kOverlayAlpha * std::clamp(bloodFadeElapsed / bloodFadeTime, 0.0f, 1.0f);
    } else {
        HideBloodSplatters();
    }
    engine::CanvasGroup* glass = OverlayAt(glassBreakers, glassIndex);
    if (glass && glassFadeElapsed < glassFadeTime) {
        glassFadeElapsed += dt;
        glass->alpha = kOverlayAlpha - kOverlayAlpha * std::clamp(glassFadeElapsed / glassFadeTime, 0.0f, 1.0f);
    } else {
        HideGlassCracks();
    }
}

void InGameUIManager::HideBloodSplatters() { HideOverlays(bloodSplatters); }
void InGameUIManager::HideGlassCracks() { HideOverlays(glassBreakers); }

// --- lightning -----------------------------------------------------------------------------------------

void InGameUIManager::PlayLightningFlash() {
    if (gameObject()->activeInHierarchy()) StartRoutine(LightningFlashRoutine());
}

namespace {

// Each channel of the ambient light `cur` moves by `delta`, held between `floor` and 1.
engine::Color Brighten(engine::Color cur, float delta, const engine::Color& floor) {
    // The floor applies to each colour channel by itself. Rising passes black, and falling passes
    // the light from before the flash, so no channel sinks below its starting value.
    const auto step = [delta](float c, float f) { return std::clamp(c + delta, f, 1.0f); };
    return {step(cur.r, floor.r), step(cur.g, floor.g), step(cur.b, floor.b), 1.0f};
}

}  // namespace

// Plays one or two flashes on a white overlay and the scene's ambient light together. The overlay
// is optional; without it the ambient light still flashes with the same timing.
engine::Routine InGameUIManager::LightningFlashRoutine() {
    engine::CanvasGroup* white = whiteThunderImage.Get();
    if (white) {
        white->alpha = 0.0f;
        white->gameObject()->SetActive(true);
    }
    // Kept for two uses: the floor of each fall and the exact value put back at the end.
    const engine::Color base = engine::RenderSettings::ambientLight;
    engine::Color cur = base;
    engine::Random& random = engine::Random::Stream("lightning");
    // The numbers for both flashes are drawn before it is decided whether the second one plays, so
    // each run takes five draws from the stream.
    const float rates[2] = {random.Range(kFlashRateMin, kFlashRateMax), random.Range(kFlashRateMin, kFlashRateMax)};
    const float peaks[2] = {random.Range(0.25f, 0.5f), random.Range(0.25f, 0.45f)};
    const bool twice = random.RangeInclusive(0, 1) == 0;
    const float floors[2] = {twice ? kFirstFlashFloorBeforeSecond : kFlashFloor, kFlashFloor};
    // Declared outside the loop, so a second flash rises from where the first one stopped, at just
    // under 0.05, and not from 0.
    float alpha = 0.0f;
    for (int flash = 0; flash < (twice ? 2 : 1); ++flash) {
        // At a rate of 10 the white rises by 10 per second and falls by 1.25; the ambient light
        // rises by 23.3 and falls by about 2.9.
        const float r = rates[flash];
        const float rise = kAmbientRisePerRate * r;
        const float fall = rise * kFallShare;
        // The white's alpha alone decides when to turn; the ambient light follows at its own speed
        // and stops at 1. At rate 10 and 60 frames per second alpha goes 0.17, 0.33, 0.5, so a
        // peak of 0.4 is passed after three frames.
        while (alpha <= peaks[flash]) {
            const float dt = engine::Time::deltaTime;
            alpha += r * dt;
            cur = Brighten(cur, rise * dt, engine::Color::Black());
            engine::RenderSettings::ambientLight = cur;
            if (white) white->alpha = alpha;
            co_await engine::NextFrame{};
        }
        while (alpha >= floors[flash]) {
            const float dt = engine::Time::deltaTime;
            alpha -= r * kFallShare * dt;
            cur = Brighten(cur, -fall * dt, base);
            engine::RenderSettings::ambientLight = cur;
            if (white) white->alpha = alpha;
            // Waiting in every pass lets the frame be drawn, and also keeps the loop from blocking
            // when the frame time is 0.
            co_await engine::NextFrame{};
        }
    }
    if (white) white->gameObject()->SetActive(false);
    // The fall stops at a floor of the white's alpha, not of the ambient light, so the starting
    // light is written back exactly.
    engine::RenderSettings::ambientLight = base;
}

// --- the objective intro ------------------------------------------------------------------------------

engine::Routine InGameUIManager::MissionIntroRoutine() {
    const Level* mission = Mission();
    if (!mission) co_return;
    // Copied before the waits, so the title at the end does not depend on the mission pointer
    // still being good.
    const MissionObjective objective = mission->missionType;
    switch (objective) {
        case MissionObjective::Y_Overtakes_in_X_Secs: SetShown(overtake, true); break;
        case MissionObjective::Y_Distance_in_X_Secs: SetShown(targetDistance, true); break;
        case MissionObjective::Y_MaxCombo_in_X_Secs: SetShown(targetCombo, true); break;
        case MissionObjective::Finish_in_Time:
            // Checkpoints and bike marker are placed before the track is switched on, so it
            // appears with everything in position.
            LayoutCheckpoints();
            UpdateProgressMarker();
            if (engine::Object* track = ObjectOf(checkPointTrack)) track->SetActive(true);
            break;
    }
    // Read once, so a later change does not alter an intro already running. The three waits add up
    // to 7.5 s plus twice this value: 8.5 s for 0.5. The title is set after that.
    const float a = MenuUiState::menuAnimTime;
    co_await engine::WaitForSeconds{kIntroFirstWait};
    co_await engine::WaitForSeconds{a + kIntroSecondWait};
    co_await engine::WaitForSeconds{a + kIntroThirdWait};
    SetLabel(missionTitleText, ObjectiveTitle(objective));
}

// --- buttons ----------------------------------------------------------------------------------------

void InGameUIManager::OnPauseButtonClick() { GameUI::GetInstance()->PauseRide(); }

// Also reports the settings as closed, whether or not they had been opened.
void InGameUIManager::OnResumeButtonClick() {
    GameUI* flow = GameUI::GetInstance();
    flow->ResumeRide();
    flow->OnSettingsClosed();
}

void InGameUIManager::OnSettingsButtonClick() { GameUI::GetInstance()->OnSettingsOpened(); }

// The way home is taken first and the advertisement is asked for afterwards. The three home
// handlers differ only in the transition they name, which tells which page was left.
void InGameUIManager::HomeFromWinPage() {
    OnHomeButtonClick();
    AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::GameWinTo);
}

void InGameUIManager::HomeFromFailPage() {
    OnHomeButtonClick();
    AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::GameFailTo);
}

void InGameUIManager::HomeFromPausePage() {
    OnHomeButtonClick();
    AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::PauseTo);
}

void InGameUIManager::OnRestartButtonClick() {
    AdAndAnalyticsManager::HideEveryBanner();
    // The same pointer is used again after RestartRide, so the flow object has to outlive that
    // call.
    GameUI* flow = GameUI::GetInstance();
    flow->RestartRide();
    flow->OnSettingsClosed();
}

// As with the home handlers, the restart is requested first and the advertisement second, with the
// transition naming the page that was left.
void InGameUIManager::RestartFromWinPage() {
    OnRestartButtonClick();
    AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::GameWinTo);
}

void InGameUIManager::RestartFromFailPage() {
    OnRestartButtonClick();
    AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::GameFailTo);
}

void InGameUIManager::RestartFromPausePage() {
    OnRestartButtonClick();
    AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::PauseTo);
}

void InGameUIManager::OnNextButtonClicked() { GameUI::GetInstance()->OnNextButtonClicked(); }

// The index comes from the button's setup and is passed on unchanged.
void InGameUIManager::OnCameraButtonClicked(int index) { GameUI::GetInstance()->SetCameraView(index); }

}  // namespace game
