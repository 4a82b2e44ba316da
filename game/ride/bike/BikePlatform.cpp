// Where the riding model reaches the rest of the scene: the rider's hand animators and head audio,
// the engine's voice, the dashboard's colour, and the display's speed fill and camera button.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/state/RideSettings.h"

namespace game {

// The hand methods below pass these ids to the animators, so this has to run before the first of
// them is called.
void BikeController::MakeHandParameterIds() {
    clutchTriggerId_ = engine::Animator::StringToHash(RideTexts::kClutchTrigger);
    throttleFlagId_ = engine::Animator::StringToHash(RideTexts::kThrottleFlag);
    brakeTriggerId_ = engine::Animator::StringToHash(RideTexts::kBrakeTrigger);
}

void BikeController::FireClutch() {
    if (leftHandAnimator) leftHandAnimator->SetTrigger(clutchTriggerId_);
}

void BikeController::SetThrottleHand(bool open) {
    // The throttle is a flag that stays as set until the next change, while the clutch and the
    // brake are triggers fired once per action.
    if (rightHandAnimator) rightHandAnimator->SetBool(throttleFlagId_, open);
}

// The front brake is the right hand's lever.
void BikeController::FireBrakeHand() {
    if (rightHandAnimator) rightHandAnimator->SetTrigger(brakeTriggerId_);
}

void BikeController::ApplyIndicatorColors() {
    // Noon takes the day colour and every other time of day the night colour.
    gauges.SetIndicatorColor(RideSettings::timeOfDay == TimeOfDay::Noon ? gauges.digitalIndicatorColorDay
                                                                         : gauges.digitalIndicatorColorNight);
}

// Hands the current revolutions, speed and volume to the synthesiser. The volume is engineVolume_,
// not the target that FixedUpdate sets.
void BikeController::FeedEngineSound() {
    engine::EngineSound* voice = engineSoundComponent.Get();
    if (!voice) return;
    voice->rpm = drivetrain.engineRpm();
    voice->speed = curSpeed;
    voice->masterVolume = engineVolume_;
}

void BikeController::ShowSpeedFill(float fill) {
    if (InGameUIManager::Instance) InGameUIManager::Instance->SetSpeedFill(fill);
}

// The button can be pressed only while a wheelie is charging or charged. A missing display or
// button is passed over.
void BikeController::UpdateCameraButton() {
    InGameUIManager* hud = InGameUIManager::Instance.Get();
    engine::Button* button = hud ? hud->cameraButton.Get() : nullptr;
    if (button) button->interactable = wheelieState == WheelieState::Charging || wheelieState == WheelieState::Charged;
}

// Stopping is optional, but the volume is set either way; with stop false a playing sound carries
// on at the new volume. Without a rider or head audio nothing happens.
void BikeController::SetHeadAudioVolume(float volume, bool stop) {
    const AnimationToRagdoll* rider = ragdoll.Get();
    engine::AudioSource* head = rider ? rider->headAudio.Get() : nullptr;
    if (!head) return;
    if (stop) head->Stop();
    head->SetVolume(volume);
}

}  // namespace game
