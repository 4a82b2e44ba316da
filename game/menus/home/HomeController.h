#pragma once
// The menu scene's controller of what the player chooses: it prepares the menu when the scene
// wakes, turns the choices of the selection screens (mode, time of day, traffic direction,
// traffic density, career level) into the ride selection and starts the ride, opens and closes
// the garage's data side, keeps the cash labels up to date with a count-up, shows the selected
// bike's power rating against the one the next career level recommends, and forwards the
// transition, rewarded-advertisement and rate-us buttons. The screens are shown and hidden by
// MenuAnimationManager; this controller changes data and starts rides.
// Works in: Awake (time, selection, levels, banner), Start (timer, sounds, labels),
// FixedUpdate (the requests the ride left for the menu, one per step).
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/home/CoinTweenState.h"
#include "game/state/CreateSingleton.h"
#include "game/resources/GameTypes.h"

namespace game {

class SetAdRewardType;

class HomeController : public CreateSingleton<HomeController> {
public:
    // The garage camera's orbit component, switched on and off with the garage view, and the
    // transform that carries the menu camera.
    engine::Ref<engine::Component> cameraRotator;
    engine::Ref<engine::Transform> cameraParent;
    std::vector<engine::Ref<engine::Text>> totalCoinText;
    float shownPowerRating = 0.0f;
    std::vector<engine::Ref<engine::Text>> prText;
    std::vector<engine::Ref<engine::Text>> upgradeText;
    float recomendedPR = 0.0f;
    std::vector<engine::Ref<engine::Text>> recomendedPRText;
    engine::Ref<engine::Slider> trafficDensitySlider;
    engine::Ref<engine::Text> trafficDensityText;
    engine::Ref<engine::Object> trafficDensityPanel;
    engine::Ref<engine::Object> rateUsButton;

    // --- selection handlers (each plays the button click unless said) ---
    void OnGameModeCareerClicked();
    void OnGameModeEndlessClicked();
    void OnGameModeTimeTrialClicked();
    void OnGameModeRelaxClicked();
    void OnTimeOfDayNoonClicked();
    void OnTimeOfDayEveningClicked();
    void OnTimeOfDayNightClicked();
    void OnDifficultyOneWayClicked();
    void OnDifficultyTwoWayClicked();
    // No click: the slider's value 0..1 as a density in percent, truncated.
    void OnTrafficDensitySliderValueChanged(float value);
    void OnTrafficDensityPlayClicked();
    void OnTrafficDensityCloseClicked();

    // --- transitions: each asks for the interstitial of its transition ---
    void AD_Home2Settings();
    void AD_Settings2Home();
    void AD_Garage2Home();
    void AD_Home2Garage();
    void AD_Garage2Modes();
    void AD_Home2Modes();
    void AD_Modes2Levels();
    void AD_Levels2Modes();
    void AD_Modes2Track();
    void AD_Track2Modes();

    // --- the ride selection ---
    // Draws the location of a ride outside the career (0 City, 1 Desert, 2 Highway, 3 Snow) and
    // saves the selection.
    void PickRandomLocation();
    // The draw alone, from the menu's draw stream.
    static Location DrawLocation();
    // Grades the career and selects its furthest unlocked level.
    void OpenCareerLevels();
    // Copies the selected career level's location, direction, time of day, weather wish and
    // traffic limits into the ride selection.
    static void ApplySelectedLevelSettings();
    // Starts the career level of this index (the level cards call it).
    void PlayLevel(int index);

    // --- the garage's data side ---
    void OpenGarage();
    void OpenGarageHideCharacters();
    void CloseGarage();

    // --- labels ---
    void RefreshPowerRating();
    void SetRecommendedPower(float value);
    void RefreshUpgradeHint();
    // Counts the cash labels from what they show to the balance over `duration` (nothing when
    // the cash did not change).
    void AnimateCoinCounter(float duration, bool cashChanged);
    void SetCoinTexts(int value);
    void RefreshCoinTexts();

    // --- buttons ---
    void WatchRewardedAd(SetAdRewardType* rewardTypeHolder);
    void RateUs();
    void Play_CoinAddSFX();
    void Play_CoinSpawnSFX();
    // The menu camera's views: the garage's (turning to it, and the orbit on or off), the
    // gloves', and where the rider characters stand.
    void SetCameraRotatorState(bool state);
    void GarageCamState();
    void GlovesCamState();
    void CharacterState();
    void MenuState();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void ChooseMode(Mode mode, const char* triedKey);
    void ChooseTimeOfDay(TimeOfDay time);
    void ChooseDirection(TrafficDirection direction);
    void ShowDensity();
    void TurnCamera(const engine::Vector3& euler);
};

}  // namespace game
