// Where the riding model reaches the rest of the scene: the headlight, the dashboard labels, the
// rider's hand animators and head audio, the engine's voice, the scene's light and fog, the main
// camera's far clip and the display's speed fill and camera button.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/resources/RideTexts.h"
#include "game/ride/AnimationToRagdoll.h"
#include "game/ride/BikeController.h"
#include "game/ride/ClimateControl.h"
#include "game/ride/InGameUIManager.h"
#include "game/state/RideSettings.h"

namespace game {

void BikeController::MakeHandParameterIds() {}

void BikeController::FireClutch() {}

void BikeController::SetThrottleHand(bool /*open*/) {}

void BikeController::FireBrakeHand() {}

void BikeController::InitialiseHeadlight() {
    SetSpotlight(65.0f, 60.0f, shortInDarkIntensity);
    if (spotLight) spotLight->SetActive(false);
    if (tailLight) tailLight->SetActive(false);
}

void BikeController::SetSpotlight(float /*spotAngle*/, float /*range*/, float /*intensity*/) {}

void BikeController::ApplyIndicatorColors() {
    SetIndicatorColor(RideSettings::timeOfDay == TimeOfDay::Noon ? digitalIndicatorColorDay : digitalIndicatorColorNight);
}

void BikeController::SetIndicatorColor(const engine::Color& /*color*/) {}

void BikeController::ShowDigitalGauges(int /*speed*/, int /*rpm*/, int /*gear*/) {}

void BikeController::RememberSceneLighting() {
    if (const ClimateControl* climate = engine::Object::FindFirstObjectOfType<ClimateControl>()) {
        savedLightColor = climate->currentLightColor;
    }
}

void BikeController::SetSceneLightLevel(float /*level*/, float /*farClip*/) {}

void BikeController::FeedEngineSound() {}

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
