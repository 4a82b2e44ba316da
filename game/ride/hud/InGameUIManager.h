#pragma once
// The head-up display: score with its boost state, speed, distance, timer, combo, high-speed and
// opposite-lane badges, wheelie charge, the career objective widgets and the checkpoint bar,
// pop-up messages, the crash overlays, the lightning flash, and the in-ride panels (pause, win,
// fail, rate-us, controls help) with their buttons. It also runs the ride's start and resume
// sequence (RideCountdownRoutine). The ride flow refreshes the widgets once per physics step.
// Every reference is set in the scene.
// Works in: Awake (sets Instance). Its execution order puts that before the ride rules' Awake.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/ride/common/RideEngineTypes.h"
#include "game/ride/common/RideExecutionOrder.h"

namespace engine { class Object; }

namespace game {

class ControlButtonAnimation;
class CountDownAnimation;
class InGameUIAnimation;
class Level;
class PopUpAnimation;
class SetAdRewardType;

class InGameUIManager : public engine::Component {
public:
    // Set when the manager is created.
    static inline engine::Ref<InGameUIManager> Instance;

    int ExecutionOrder() const override { return RideExecutionOrder::kInGameUIManager; }

    // --- panels ---
    engine::Ref<engine::Object> pausePanel, inGamePanel, controlPanel, rateUsPanel;
    // The first ride's controls help.
    engine::Ref<engine::Object> controlsPanel;
    // The completion celebration.
    engine::Ref<engine::Object> splashCanvas;

    // --- score ---
    engine::Ref<engine::Object> ScoreImage;
    // The three boost icons.
    std::vector<engine::Ref<engine::Object>> scoreBoosts;
    engine::Ref<engine::Text> scoreValueText;
    // Entry k: the score colour of boost state k; entries 2 and 3 are also the timer's warning
    // colours.
    std::vector<engine::Color> scoreValueColor;
    int lastBoostState = 0;

    // --- combo ---
    engine::Ref<engine::Object> combo;
    engine::Ref<engine::Image> comboFillImage;
    engine::Ref<engine::Text> comboText;

    // --- badges ---
    engine::Ref<engine::Object> highSpeed;
    engine::Ref<engine::Text> highSpeedText;
    engine::Ref<engine::Object> oppositeLine;
    engine::Ref<engine::Text> oppositeLineText;

    // --- distance, timer, speed ---
    engine::Ref<engine::Object> distance;
    engine::Ref<engine::Text> distanceValueText;
    engine::Ref<engine::Object> timer;
    engine::Ref<engine::Text> timerValueText;
    engine::Ref<engine::Text> speedValueText;
    engine::Ref<engine::Image> speedFillImage, speedFillImage2;
    // Every speed-unit label.
    std::vector<engine::Ref<engine::Text>> unitTextList;
    engine::Ref<engine::Image> wheelsUpFillImage;

    // --- checkpoint bar ---
    engine::Ref<engine::RectTransform> checkPointTrack;
    // The bike marker.
    engine::Ref<engine::RectTransform> player;
    // The markers, and the same markers' images.
    std::vector<engine::Ref<engine::RectTransform>> checkPoints;
    std::vector<engine::Ref<engine::Image>> checkPointsImage;
    // Entry 1: the reached colour.
    std::vector<engine::Color> checkPointsColor;
    engine::Ref<engine::Image> playerProgressImage, checkPointProgressImage;
    // x of each marker.
    std::vector<float> checkPointPositionList;
    // The banner the ride rules show at a checkpoint.
    engine::Ref<engine::Object> checkPointReached;
    // Markers reached.
    int checkpointsReached = 0;

    // --- objectives ---
    engine::Ref<engine::Object> overtake;
    engine::Ref<engine::Text> overtakeText;
    engine::Ref<engine::Object> targetDistance;
    engine::Ref<engine::Text> targetDistanceText;
    engine::Ref<engine::Object> targetCombo;
    engine::Ref<engine::Text> targetComboText;
    engine::Ref<engine::Object> mainObjective;
    engine::Ref<engine::Text> mainObjectiveValueText;
    engine::Ref<engine::Object> targetObjective;
    engine::Ref<engine::Text> targetObjectiveValueText;
    engine::Ref<engine::Text> missionTitleText;
    engine::Ref<engine::Object> timeAdded;
    engine::Ref<engine::Text> timeAddedText;

    // --- pop-ups ---
    std::vector<engine::Ref<PopUpAnimation>> popUpAnimation;
    // The message of how the ride ended, shown over the hidden ride panels (and under the revive
    // offer) until the ride goes on or the results take the screen.
    engine::Ref<engine::Object> crashedPopUp, timeUpPopUp, completedPopUp;

    // --- crash overlays ---
    std::vector<engine::Ref<engine::CanvasGroup>> bloodSplatters, glassBreakers;
    int bloodIndex = -1;
    int glassIndex = -1;
    // Seconds.
    float bloodFadeTime = 3.0f;
    float glassFadeTime = 5.0f;
    float bloodFadeElapsed = 0.0f;
    float glassFadeElapsed = 0.0f;

    // --- other ---
    // Full-screen white of the lightning flash.
    engine::Ref<engine::CanvasGroup> whiteThunderImage;
    // Interactable only while a wheelie is charging or charged.
    engine::Ref<engine::Button> cameraButton;
    engine::Ref<CountDownAnimation> countDownAnimation;
    engine::Ref<ControlButtonAnimation> controlButtonAnimation;
    engine::Ref<InGameUIAnimation> inGameUIAnimation;
    // The first countdown has been played in this scene.
    bool countdownDone = false;
    // Set by ResumeAfterRevive, cleared by the start sequence.
    bool isReviving = false;

    // --- display operations ---
    void SetPausePanelActive(bool active);
    // The in-ride panel and the control panel; when they come back the ride goes on, and the
    // message of its end goes.
    void SetRidePanelsActive(bool active);
    void SetScoreActive(bool active);
    void SetComboActive(bool active);
    void SetHighSpeedActive(bool active);
    void SetOppositeLaneActive(bool active);
    void SetDistanceActive(bool active);
    void SetTimerActive(bool active);
    void SetScoreText(const std::string& text);
    void SetSpeedText(const std::string& text);
    void SetComboText(const std::string& text);
    void SetDistanceText(const std::string& text);
    void SetOvertakeText(const std::string& text);
    void SetTargetDistanceText(const std::string& text);
    void SetTargetComboText(const std::string& text);
    void SetScoreBoostIcons(const std::array<bool, 3>& shown);
    void UpdateScoreBoost();
    void UpdateComboFill();
    void UpdateHighSpeedText();
    void UpdateOppositeLaneText();
    void UpdateTimerText();
    void BlinkTimerColour(int whole, float time);
    void ResetTimerColour();
    void SetWheelsUpFill(float fill);
    void SetSpeedFill(float fill);
    void SetSpeedUnitLabels(const std::string& text);
    void LayoutCheckpoints();
    void UpdateProgressMarker();
    void OnCheckpointReached(const std::string& text);
    // right: on the right side; addSeconds: the seconds suffix is appended.
    void ShowPopUpMessage(const std::string& text, bool right, bool addSeconds);
    // The message of how the ride ended; one at a time.
    void ShowCrashedPopUp();
    void ShowTimeUpPopUp();
    void Completed();
    // The results take the screen: the message of the ride's end goes.
    void HideEndMessage() { ShowEndMessage(nullptr); }
    void RestartSplashCanvas();
    void ShowCrashEffects();
    void FadeCrashEffects();
    void HideBloodSplatters();
    void HideGlassCracks();
    void PlayLightningFlash();
    // The ride's start and resume sequence.
    void StartRideCountdown();
    void ResumeAfterRevive();

    // --- buttons of the panels ---
    void OnPauseButtonClick();
    void OnResumeButtonClick();
    void OnSettingsButtonClick();
    // Closes the controls help.
    void OnResumeButton();
    void OnHomeButtonClick();
    void HomeFromWinPage();
    void HomeFromFailPage();
    void HomeFromPausePage();
    void OnRestartButtonClick();
    void RestartFromWinPage();
    void RestartFromFailPage();
    void RestartFromPausePage();
    void OnNextMissionButtonClicked();
    void OnNextButtonClicked();
    void OnCameraButtonClicked(int index);
    void RateUs();
    void CloseRateUs();
    void WatchRewardedAd(SetAdRewardType* source);

protected:
    void Awake() override;

private:
    // The level that the objective widgets show: the ride flow's, else the selected one.
    const Level* Mission() const;
    // The bike's progress along the checkpoint bar, 0..1.
    float TrackProgress() const;
    float TrackWidth() const;
    // Shows this end-of-ride message (null: none) and hides the others.
    void ShowEndMessage(const engine::Object* message);

    engine::Routine RideCountdownRoutine();
    engine::Routine MissionIntroRoutine();
    engine::Routine LightningFlashRoutine();
    engine::Routine SplashCanvasRestartRoutine();
};

}  // namespace game
