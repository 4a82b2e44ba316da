// The bike's physics step: the engine's volume target, the rider's hands and the brake light,
// the tunnel flags, the headlight, the gauges and the lane the bike is in.
#include "engine/core/Object.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"

namespace game {

// The volume target is set ahead of the finish check, so muting and volume changes still count
// after the race, while the hands, lights, gauges and lane stop updating.
void BikeController::FixedUpdate() {
    const SoundController* sound = SoundController::GetInstance();
    engineVolumeTarget_ = sound->effectsMuted ? 0.0f : sound->effectsVolume * maxEngineVolume;
    if (RideSettings::raceState == RaceState::Finished) return;

    UpdateHands();
    // inTunnel_ must be set before the headlight is updated, since the mode depends on it. Without
    // a path organizer the bike counts as outside.
    inTunnel_ = run_.pathOrganizer && run_.pathOrganizer->isMotorInTunnel;
    if (lights.hasSpotlight) lights.UpdateHeadlight(RideSettings::timeOfDay == TimeOfDay::Noon, inTunnel_);
    UpdateTunnelShadow();
    gauges.Show(GetDisplaySpeed(), drivetrain.engineRpm(), GetDisplayGear(), GameSettings::speedUnit);
    UpdateLane();
}

// Acts on changes of the buttons, not on their state, so a held brake fires the hand's trigger
// once. The brake light is set on both press and release.
void BikeController::UpdateHands() {
    const GameInput* input = GameInput::GetInstance();
    if (input->gasPressed != lastGasState_) {
        lastGasState_ = input->gasPressed;
        SetThrottleHand(lastGasState_);
    }
    if (input->brakePressed != lastBrakeState_) {
        lastBrakeState_ = input->brakePressed;
        if (lastBrakeState_) FireBrakeHand();
        lights.ShowBrakeLight(lastBrakeState_);
    }
}

void BikeController::UpdateTunnelShadow() {
    const bool shadow = run_.pathOrganizer && run_.pathOrganizer->isMotorInTunnelShadow;
    // Without this check every physics step would start another fade routine.
    if (shadow == inTunnelShadow_) return;
    inTunnelShadow_ = shadow;
    StartRoutine(TunnelShadowFadeRoutine(shadow ? 0.0f : 1.0f));
}

// Picks the first lane whose outer edge lies beyond the bike, which relies on the lists running
// outwards from the middle of the road. With lanes at 2 and 6 and a width of 4, x = 3.5 is left of
// 2 + 2 and gives lane 0, x = 5 gives lane 1, and x below 0 is on the opposite side if the road
// has one.
void BikeController::UpdateLane() {
    if (!run_.traffic) return;
    const RoadBlock& road = run_.traffic->roadBlock;
    if (road.lanes.empty()) return;
    const float x = transform().localPosition().x;
    const float halfLane = road.laneWidth * 0.5f;
    const bool opposite = road.hasOppositeLanes && !road.oppositeLanes.empty() && x < road.lanes.front() - halfLane;
    if (opposite) {
        const int last = static_cast<int>(road.oppositeLanes.size()) - 1;
        // A bike beyond the outermost edge matches no lane in the loop and keeps the last one.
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
    // Driving on the left swaps which side counts as opposite; laneId stays as found.
    if (GameSettings::driveOnLeft && road.hasOppositeLanes) isOnOppositeLane = !isOnOppositeLane;
}

}  // namespace game
