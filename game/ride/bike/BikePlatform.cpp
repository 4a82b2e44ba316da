// Where the riding model reaches the rest of the scene: the headlight, the dashboard labels, the
// rider's hand animators and head audio, the engine's voice, the scene's light and fog, the main
// camera's far clip and the display's speed fill and camera button.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/look/ClimateControl.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

// The colour at this share of its light, its opacity kept.
engine::Color Dimmed(const engine::Color& c, float level) { return {c.r * level, c.g * level, c.b * level, c.a}; }

void SetLabelColor(const engine::Ref<engine::TextMesh>& label, bool shown, const engine::Color& color) {
    if (shown && label) label->color = color;
}

void SetLabelText(const engine::Ref<engine::TextMesh>& label, bool shown, int value) {
    if (shown && label) label->text = std::to_string(value);
}

}  // namespace

void BikeController::MakeHandParameterIds() {
    clutchTriggerId = engine::Animator::StringToHash(RideTexts::kClutchTrigger);
    throttleFlagId = engine::Animator::StringToHash(RideTexts::kThrottleFlag);
    brakeTriggerId = engine::Animator::StringToHash(RideTexts::kBrakeTrigger);
}

void BikeController::FireClutch() {
    if (leftHandAnimator) leftHandAnimator->SetTrigger(clutchTriggerId);
}

void BikeController::SetThrottleHand(bool open) {
    if (rightHandAnimator) rightHandAnimator->SetBool(throttleFlagId, open);
}

// The front brake is the right hand's lever.
void BikeController::FireBrakeHand() {
    if (rightHandAnimator) rightHandAnimator->SetTrigger(brakeTriggerId);
}

void BikeController::InitialiseHeadlight() {
    if (!spotLightComponent && spotLight) spotLightComponent = spotLight->GetComponent<engine::Light>();
    SetSpotlight(65.0f, 60.0f, shortInDarkIntensity);
    if (spotLight) spotLight->SetActive(false);
    if (tailLight) tailLight->SetActive(false);
}

void BikeController::SetSpotlight(float spotAngle, float range, float intensity) {
    engine::Light* light = spotLightComponent.Get();
    if (!light) return;
    light->spotAngle = spotAngle;
    light->range = range;
    light->intensity = intensity;
}

void BikeController::ApplyIndicatorColors() {
    SetIndicatorColor(RideSettings::timeOfDay == TimeOfDay::Noon ? digitalIndicatorColorDay : digitalIndicatorColorNight);
}

void BikeController::SetIndicatorColor(const engine::Color& color) {
    SetLabelColor(digitalSpeedIndicatorText, hasDigitalSpeedIndicator, color);
    SetLabelColor(digitalRpmIndicatorText, hasDigitalRpmIndicator, color);
    SetLabelColor(digitalGearIndicatorText, hasDigitalGearIndicator, color);
}

void BikeController::ShowDigitalGauges(int speed, int rpm, int gear) {
    SetLabelText(digitalSpeedIndicatorText, hasDigitalSpeedIndicator, speed);
    SetLabelText(digitalRpmIndicatorText, hasDigitalRpmIndicator, rpm);
    SetLabelText(digitalGearIndicatorText, hasDigitalGearIndicator, gear);
}

void BikeController::RememberSceneLighting() {
    if (!mainLight) {
        if (engine::Object* sun = engine::Object::Find(RideTexts::kMainLightName)) mainLight = sun->GetComponent<engine::Light>();
    }
    if (const ClimateControl* climate = engine::Object::FindFirstObjectOfType<ClimateControl>()) {
        savedLightColor = climate->currentLightColor;
    } else if (mainLight) {
        savedLightColor = mainLight->color;
    }
    savedFogColor = engine::RenderSettings::fogColor;
    savedAmbientLight = engine::RenderSettings::ambientLight;
    if (mainLight) mainLight->color = savedLightColor;
    run_.mainCamera = engine::Camera::main();
}

void BikeController::SetSceneLightLevel(float level, float farClip) {
    engine::RenderSettings::ambientLight = Dimmed(savedAmbientLight, level);
    engine::RenderSettings::fogColor = Dimmed(savedFogColor, level);
    if (mainLight) mainLight->color = Dimmed(savedLightColor, level);
    if (engine::Camera* camera = run_.mainCamera.Get()) camera->farClipPlane = farClip;
}

void BikeController::FeedEngineSound() {
    engine::EngineSound* voice = engineSoundComponent.Get();
    if (!voice) return;
    voice->rpm = engineRpm;
    voice->speed = curSpeed;
    voice->masterVolume = engineVolume;
}

void BikeController::ShowSpeedFill(float fill) {
    if (InGameUIManager::Instance) InGameUIManager::Instance->SetSpeedFill(fill);
}

void BikeController::UpdateCameraButton() {
    InGameUIManager* hud = InGameUIManager::Instance.Get();
    engine::Button* button = hud ? hud->cameraButton.Get() : nullptr;
    if (button) button->interactable = wheelieState == WheelieState::Charging || wheelieState == WheelieState::Charged;
}

void BikeController::SetHeadAudioVolume(float volume, bool stop) {
    const AnimationToRagdoll* rider = ragdoll.Get();
    engine::AudioSource* head = rider ? rider->headAudio.Get() : nullptr;
    if (!head) return;
    if (stop) head->Stop();
    head->SetVolume(volume);
}

}  // namespace game
