#pragma once
// The flow of one ride: binds the bike and its follow camera when the ride starts, shows the
// first-ride controls help, switches the street lights, reports the level start, ends the ride
// once, runs the game-over sequence (pop-up, wait, automatic revive, revive offer or results) and
// leaves the ride (home, restart, next mission, garage). It is the target of the on-screen
// controls, the gamepad buttons and the back key; refreshes the head-up display once per physics
// step; pauses and resumes the ride; and after the results announces a newly affordable bike or
// asks for a rating.
//
// One per ride scene, reached through GetInstance.
// Works in: Start (ride start), Update (gamepad buttons, overlays, back key), FixedUpdate (display
// refresh), OnApplicationPause.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/resources/RideTexts.h"
#include "game/state/CreateSingleton.h"

namespace game {

class BikeController;
class BikeValues;
class FollowCamera;
class Level;

class GameUI : public CreateSingleton<GameUI> {
public:
    // --- ride flow ---
    // The player's bike, found at start.
    engine::Ref<BikeController> motorMover;
    // On the bike's object; the crash and the revive offer set its crashed flag.
    engine::Ref<FollowCamera> followCamera;
    // The selected career level in the career table (not owned), fetched in every mode.
    Level* currentMission = nullptr;
    // The street lights of a city scene.
    std::vector<engine::Ref<engine::Object>> streetLights;
    // EndRide acts only while this is true.
    bool isGameOverAvailable = true;
    // Game-over requests not yet completed.
    int gameOverRequests = 0;
    // A game-over sequence is between its start and its decision.
    bool gameOverRunning = false;
    // Ordinal of the next automatic revive of this scene.
    int nextAutoReviveNumber = 1;
    // Copy of the saved controls-help counter.
    int controlsHelpCount = 0;
    // The pause panel is open.
    bool isPaused = false;

    // --- control handlers and hints ---
    // Raised with the first-ever ride at or above the high-speed threshold.
    bool speedHintPending = false;
    // Raised with the first high-speed moment on the fifth career level.
    bool careerHintPending = false;
    // The settings screen was opened from the ride.
    bool isSettingsOpen = false;
    // Appended to the gamepad button names, as the input state appends it to its axis names.
    std::string inputAxisSuffix = RideTexts::kGamepadSuffix;
    // The crash overlays were cleared on the first frame.
    bool overlaysCleared = false;

    // --- head-up display ---
    engine::Ref<engine::Object> windEffect;
    bool timerWarning = false;
    bool lastTimerWarning = false;

    // --- requests of the results ---
    // A career level was completed with its star for the first time: show the mission-reward panel.
    bool missionRewardPanelToBeShown = false;

    // --- new-bike announcement ---
    // The bikes announced by the last check (zero or one).
    std::vector<engine::Ref<BikeValues>> newAffordableBikes;
    int shownBikeIndex = 0;
    bool newBikePanelPending = false;

    // --- ride flow ---
    // Ends the ride once; later calls while no game over is available do nothing.
    void EndRide();
    // The remote-configured gate of a free automatic revive in Career.
    bool CanAutoRevive() const;
    void GoHome();
    void RestartRide();
    void OnNextMissionButtonClicked();
    void GoToGarageForNewBike();

    // --- control handlers ---
    void OnLeftArrowDown();
    void OnLeftArrowUp();
    void OnRightArrowDown();
    void OnRightArrowUp();
    void OnThrottleDown();
    void OnThrottleUp();
    void OnBrakeDown();
    void OnBrakeUp();
    void OnWheelieDown();
    void OnWheelieUp();
    void OnHornDown();
    void OnHornUp();
    // Returns the new light state, which the light button shows.
    bool ToggleLight();
    void OnGearUpClicked();
    void OnGearDownClicked();
    void OnLookLeftDown();
    void OnLookRightDown();
    void OnLookLeftUp();
    void OnLookRightUp();
    void SetCameraView(int index);
    void OnSettingsOpened();
    void OnSettingsClosed();

    // --- head-up display ---
    // The refresh of every physics step.
    void RefreshDisplay();

    // --- pause and the revive offer's skip ---
    void PauseRide();
    void ResumeRide();
    void OnNextButtonClicked();

    // --- new-bike announcement and rate-us prompt ---
    // Called by the results as their last step.
    void CheckNewBikeOrRateUs();
    // The first cash bike in catalogue order that the player can afford, does not own and was
    // never told about; it is marked as announced.
    std::vector<engine::Ref<BikeValues>> FindNewAffordableBikes(int cash);

    // The one-time speed hints, from the display refresh of each physics step while the ride
    // runs (speed in km/h). A raised hint is saved at once.
    void UpdateSpeedHints(float speed);

    // Steering back to the centre: the input state's tilt 0 and, under the handlebar scheme, the
    // handlebar straight and let go (after an automatic revive and a revive).
    static void CentreSteering();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    // One step of the gamepad buttons of the unlocked features.
    void ReadGamepadButtons();
    // The back key's meaning in the ride's current state.
    void OnBackKey();
    // Leaves the ride for the menu; a build without the menu scene saves and ends the game.
    static void LeaveToMenu();
    // Both hints are dismissed the same way.
    engine::Routine DismissHintRoutine();

    // The gamepad button names with the suffix they were built with.
    std::string gamepadButtonSuffix_;
    std::string gamepadHorn_, gamepadWheelie_, gamepadLookLeft_, gamepadLookRight_;

    engine::Routine GameOverRoutine();
    engine::Routine LeaveRideRoutine(bool toMenu);
    engine::Routine DismissSpeedHintRoutine();
    engine::Routine DismissCareerHintRoutine();
};

}  // namespace game
