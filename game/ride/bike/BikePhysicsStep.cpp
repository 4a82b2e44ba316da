// The bike's physics step: the engine's volume target, the rider's hands and the brake light,
// the tunnel flags, the headlight, the gauges and the lane the bike is in.
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"

namespace game {

namespace {

// The light of each headlight mode: spot angle, range, intensity.
struct HeadlightSetting {
    float spotAngle;
    float range;
    float intensity;
};

HeadlightSetting SettingFor(const BikeController& bike, HeadlightMode mode) {
    switch (mode) {
        case HeadlightMode::LongInLight: return {80.0f, 68.0f, bike.longInLightIntensity};
        case HeadlightMode::ShortInDark: return {75.0f, 60.0f, bike.shortInDarkIntensity};
        case HeadlightMode::LongInDark: return {80.0f, 85.0f, bike.longInDarkIntensity};
        case HeadlightMode::ShortInTunnel: return {75.0f, 60.0f, bike.shortInTunnelIntensity};
        case HeadlightMode::LongInTunnel: return {80.0f, 75.0f, bike.longInTunnelIntensity};
        case HeadlightMode::Closed: break;
    }
    return {0.0f, 0.0f, 0.0f};
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

float NeedleYaw(float zeroAngle, float maxAngle, float maxValue, float value) {
    if (maxValue == 0.0f) return zeroAngle;
    return zeroAngle + value * (maxAngle - zeroAngle) / maxValue;
}

}  // namespace

void BikeController::FixedUpdate() {
    const SoundController* sound = SoundController::GetInstance();
    engineVolumeTarget = sound->effectsMuted ? 0.0f : sound->effectsVolume * maxEngineVolume;
    if (RideSettings::raceState == RaceState::Finished) return;

    UpdateHands();
    inTunnel = run_.pathOrganizer && run_.pathOrganizer->isMotorInTunnel;
    if (hasSpotlight) UpdateHeadlight();
    UpdateTunnelShadow();
    UpdateGauges();
    UpdateLane();
}

void BikeController::UpdateHands() {
    const GameInput* input = GameInput::GetInstance();
    if (input->gasPressed != lastGasState) {
        lastGasState = input->gasPressed;
        SetThrottleHand(lastGasState);
    }
    if (input->brakePressed != lastBrakeState) {
        lastBrakeState = input->brakePressed;
        if (lastBrakeState) FireBrakeHand();
        SetActive(brakeLight, lastBrakeState);
    }
}

void BikeController::UpdateHeadlight() {
    const bool noon = RideSettings::timeOfDay == TimeOfDay::Noon;
    if (highBeamOn) {
        headlightMode = !noon ? HeadlightMode::LongInDark : (inTunnel ? HeadlightMode::LongInTunnel : HeadlightMode::LongInLight);
    } else {
        headlightMode = !noon ? HeadlightMode::ShortInDark : (inTunnel ? HeadlightMode::ShortInTunnel : HeadlightMode::Closed);
    }
    if (headlightMode == appliedHeadlightMode) return;
    appliedHeadlightMode = headlightMode;
    ApplyHeadlightMode(headlightMode);
}

void BikeController::ApplyHeadlightMode(HeadlightMode mode) {
    if (mode == HeadlightMode::Closed) {
        SetActive(spotLight, false);
        SetActive(tailLight, false);
        return;
    }
    const HeadlightSetting s = SettingFor(*this, mode);
    SetSpotlight(s.spotAngle, s.range, s.intensity);
    SetActive(spotLight, true);
    SetActive(tailLight, true);
}

void BikeController::UpdateTunnelShadow() {
    const bool shadow = run_.pathOrganizer && run_.pathOrganizer->isMotorInTunnelShadow;
    if (shadow == inTunnelShadow) return;
    inTunnelShadow = shadow;
    StartRoutine(TunnelShadowFadeRoutine(shadow ? 0.0f : 1.0f));
}

void BikeController::UpdateGauges() {
    const float display = GetDisplaySpeed();
    if (hasAnalogSpeedIndicator && analogSpeedIndicator) {
        const float value = isAnalogSpeedIndicatorMph ? Utility::SpeedToMph(display) : display;
        const float yaw = NeedleYaw(analogSpeedIndicatorAngleAtZero, analogSpeedIndicatorAngleAtMax,
                                    maxAnalogSpeedIndicatorValue, value);
        const engine::Vector3 e = analogSpeedIndicator->localEulerAngles();
        analogSpeedIndicator->SetLocalEulerAngles({e.x, yaw, e.z});
    }
    if (hasAnalogRpmIndicator && analogRpmIndicator) {
        const float yaw = NeedleYaw(analogRpmIndicatorAngleAtZero, analogRpmIndicatorAngleAtMax,
                                    maxAnalogRpmIndicatorValue, engineRpm);
        const engine::Vector3 e = analogRpmIndicator->localEulerAngles();
        analogRpmIndicator->SetLocalEulerAngles({e.x, yaw, e.z});
    }
    const float shown = GameSettings::speedUnit == SpeedUnit::Mph ? Utility::SpeedToMph(display) : display;
    ShowDigitalGauges(static_cast<int>(shown), static_cast<int>(engineRpm), gearIndex - 1);
}

void BikeController::UpdateLane() {
    if (!run_.traffic) return;
    const RoadBlock& road = run_.traffic->roadBlock;
    if (road.lanes.empty()) return;
    const float x = transform().localPosition().x;
    const float halfLane = road.laneWidth * 0.5f;
    const bool opposite = road.hasOppositeLanes && !road.oppositeLanes.empty() && x < road.lanes.front() - halfLane;
    if (opposite) {
        const int last = static_cast<int>(road.oppositeLanes.size()) - 1;
        laneId = last;
        for (int i = 0; i <= last; ++i) {
            if (x > road.oppositeLanes[static_cast<std::size_t>(i)] - halfLane) {
                laneId = i;
                break;
            }
        }
    } else {
        const int last = static_cast<int>(road.lanes.size()) - 1;
        laneId = last;
        for (int i = 0; i <= last; ++i) {
            if (x < road.lanes[static_cast<std::size_t>(i)] + halfLane) {
                laneId = i;
                break;
            }
        }
    }
    isOnOppositeLane = opposite;
    if (GameSettings::driveOnLeft && road.hasOppositeLanes) isOnOppositeLane = !isOnOppositeLane;
}

}  // namespace game
