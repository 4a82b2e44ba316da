// The ride flow's refresh of the head-up display, once per physics step.
#include <algorithm>

#include "engine/core/Object.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/hud/RideNumberText.h"
#include "game/ride/rules/PlayManager.h"
#include "game/state/Level.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"

namespace game {

namespace {

// The opposite-lane badge needs this speed (km/h); the wind shows above the other.
constexpr float kOppositeLaneSpeed = 30.0f;
constexpr float kWindSpeed = 60.0f;
// The timer warns over its last ten seconds.
constexpr float kTimerWarningBelow = 10.0f;

}  // namespace

// Values of the running ride are written only in the Running state, so this method leaves the
// labels alone after the end. Wind, crash effects and the timer warning come after that block
// because they must also switch off or fade once the ride has stopped. Without a HUD or play
// manager the step does nothing.
void GameUI::RefreshDisplay() {
    InGameUIManager* hud = InGameUIManager::Instance.Get();
    PlayManager* ride = PlayManager::CachedInstance();
    if (!hud || !ride) return;
    // While motorMover is unbound, the play manager's own bike stands in; with neither, the speed
    // counts as 0 and the wheelie charge shows empty.
    BikeController* bike = motorMover ? motorMover.Get() : ride->playerBike.Get();
    const float speed = bike ? bike->GetDisplaySpeed() : 0.0f;
    const bool running = RideSettings::raceState == RaceState::Running;
    const Mode mode = RideSettings::mode;

    if (running) {
        const bool relax = mode == Mode::Relax;
        hud->SetScoreText(Utility::FormatGroupedNumber(RideNumberText::TruncToInt(ride->GetScore())));
        hud->SetSpeedText(RideNumberText::WholeSpeed(speed));
        hud->SetDistanceText(RideNumberText::Distance(ride->distanceInMeters * RideNumberText::kMetresToKm));
        UpdateSpeedHints(speed);
        hud->SetComboActive(!relax && ride->combo > 1);
        hud->UpdateComboFill();
        hud->SetHighSpeedActive(!relax && speed >= RideSettings::highSpeedThreshold);
        hud->SetOppositeLaneActive(!relax && bike && bike->isOnOppositeLane && speed >= kOppositeLaneSpeed);
        hud->UpdateHighSpeedText();
        hud->UpdateOppositeLaneText();
        hud->UpdateTimerText();
        hud->SetWheelsUpFill(bike ? bike->curWheelieCharge : 0.0f);
        if (mode != Mode::Career) {
            hud->UpdateScoreBoost();
        } else if (currentMission && currentMission->missionType == MissionObjective::Finish_in_Time) {
            hud->UpdateProgressMarker();
        }
    }

    const FollowCamera* camera = followCamera.Get();
    if (engine::Object* wind = windEffect.Get()) wind->SetActive(!(camera && camera->crashed) && speed > kWindSpeed);
    hud->FadeCrashEffects();

    if (mode != Mode::Career && mode != Mode::TimeTrial) return;
    const float t = ride->timeLeft;
    SoundController* sound = SoundController::GetInstance();
    if (t < kTimerWarningBelow) {
        timerWarning = running;
        // Colour and tick change only when the warning flips, so the clock starts once instead of
        // again at every physics step. A ride that stops running with 4 s left flips it to false
        // here and silences the tick.
        if (timerWarning != lastTimerWarning) {
            if (!running) {
                hud->ResetTimerColour();
                sound->StopClockTick();
            } else {
                sound->PlayClockTick();
            }
            lastTimerWarning = timerWarning;
        }
    } else {
        timerWarning = false;
        // Time added while the clock ticks, lifting it from 6 s to 26 s for example, ends the
        // warning here.
        if (lastTimerWarning) {
            hud->ResetTimerColour();
            sound->StopClockTick();
            lastTimerWarning = false;
        }
    }
    if (timerWarning) {
        // The tick grows louder as time runs out: silent at 10 s, 0.5 at 7.5 s, full from 5 s
        // down, where the cap holds it at 1.
        sound->SetClockTickVolume(Utility::IsPaused() ? 0.0f : std::min(2.0f * (1.0f - 0.1f * t), 1.0f));
        hud->BlinkTimerColour(RideNumberText::TruncToInt(t), t);
    }
}

}  // namespace game
