// The bike meeting traffic: glancing hits, the crash, the respawn after a revive or a stall, the
// blink that makes it untouchable for a moment, the hand-over to the rider's ragdoll, and the
// light fades through a tunnel's shadow.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/cameras/WobbleCamera.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/traffic/AutoPilot.h"
#include "game/state/GameSettings.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"

namespace game {

namespace {

// Turns km/h into the unit of curSpeed, for the bike and the traffic alike.
constexpr float kTrafficFactor = RideSettings::trafficSpeedFactor;
// Faster than the vehicle by more than 50 km/h: a crash, not a glancing hit.
constexpr float kCrashSpeedMargin = 50.0f * kTrafficFactor;
// Both losses are in km/h and are taken off the vehicle's speed, not the bike's.
constexpr float kFrontAheadSpeedLoss = 4.0f;
constexpr float kRearEndSpeedLoss = 13.0f;
constexpr float kPlacementGap = 0.1f;
// Where a crashed bike comes back: this far right of the road's centre (left when traffic keeps left).
constexpr float kRespawnX = 1.48092f;
// An even number, so the last flip leaves the bike visible.
constexpr int kBlinkFlips = 14;
constexpr float kBlinkStepSeconds = 0.12f;
constexpr float kHeadAudioMuteSeconds = 1.0f;
// The tunnel shadow never darkens the scene below this share of its light.
constexpr float kTunnelDarkest = 0.2f;

}  // namespace

// Climbs from the touched collider to the scene root and stops at the first object that has both
// the traffic tag and an AutoPilot. A tagged object without a driver is passed over and the climb
// goes on.
void BikeController::OnTriggerEnter(engine::Collider& other) {
    if (RideSettings::raceState == RaceState::Finished || RideSettings::startPhase == StartPhase::Blinking) return;
    // The vehicle's driver sits on the tagged object: the collider's own, or one above it.
    for (engine::Transform* t = &other.transform(); t != nullptr; t = t->parent()) {
        engine::Object* o = t->gameObject();
        if (!o->CompareTag(RideTexts::kTrafficTag)) continue;
        if (AutoPilot* vehicle = o->GetComponent<AutoPilot>()) {
            OnTrafficTouched(*vehicle);
            return;
        }
    }
}

// Sorts a touch into one of four outcomes, and the order of the tests matters: oncoming traffic is
// a crash at any speed, a vehicle behind the bike is removed, a large speed surplus is a crash,
// and what remains is a glancing hit.
void BikeController::OnTrafficTouched(AutoPilot& vehicle) {
    if (RideSettings::raceState == RaceState::Finished || RideSettings::startPhase == StartPhase::Blinking) return;
    if (vehicle.isOnOppositeLane) {
        Crash();
        return;
    }
    const float bikeZ = GetPositionZ();
    const float vehicleZ = vehicle.transform().localPosition().z;
    // The bike's origin is already past the vehicle's nose, so the vehicle ran into the bike and
    // the rider is not punished. With the vehicle at z 100 and frontLength 2, this holds for a
    // bike beyond 102.
    if (bikeZ > vehicleZ + vehicle.frontLength) {
        vehicle.Deactivate(true);
        return;
    }
    // The difference is signed: a bike slower than the vehicle never crashes here.
    if (curSpeed - vehicle.curSpeed > kCrashSpeedMargin) {
        Crash();
        return;
    }
    // Compares the two noses. With the vehicle's at 102, a bike at 101.5 with frontLength 1
    // reaches 102.5 and loses 4; a bike at 97 reaches only 98 and loses 13.
    const bool frontAhead = vehicleZ + vehicle.frontLength < bikeZ + frontLength;
    HitTrafficVehicle(vehicle, frontAhead ? kFrontAheadSpeedLoss : kRearEndSpeedLoss);
}

void BikeController::HitTrafficVehicle(AutoPilot& vehicle, float speedLoss) {
    if (WobbleCamera* wobble = run_.wobbleCamera.Get()) wobble->AddImpactWobble(GetDisplaySpeed());
    SoundController* sound = SoundController::GetInstance();
    sound->PlayImpactSound();
    sound->PlayVehicleHorn(vehicle.hornType);

    steeringBlocked_ = true;
    // The new speed comes from the vehicle alone, which leaves the bike slower than what it hit. A
    // vehicle at 60 km/h struck from behind gives 47; one at 10 km/h gives 0 instead of a negative
    // speed.
    curSpeed = std::max(0.0f, vehicle.curSpeed - speedLoss * kTrafficFactor);
    vehicle.hasBeenHit = true;

    const engine::Vector3 v = vehicle.transform().localPosition();
    engine::Vector3 p = transform().position();
    // Half the front length is allowed as overlap before a hit counts as from the side. With the
    // vehicle's tail at 98, a bike at 97 with frontLength 1 tests 97.5, counts as Back and is set
    // to 96.9, its nose 0.1 short of the tail.
    if (p.z + frontLength * 0.5f < v.z - vehicle.frontLength) {
        lastHitSide_ = HitSide::Back;
        p.z = v.z - vehicle.frontLength - frontLength - kPlacementGap;
    } else if (p.x > v.x) {
        // The bike is pushed out on the side where its centre already is, until the two half
        // widths and the gap fit between the centres. Equal x counts as Left.
        lastHitSide_ = HitSide::Right;
        p.x = v.x + vehicle.halfWidth + halfWidth + kPlacementGap;
    } else {
        lastHitSide_ = HitSide::Left;
        p.x = v.x - vehicle.halfWidth - halfWidth - kPlacementGap;
    }
    p.y = 0.0f;
    // The next frame starts from the pin: the push moves the pin too, or it would be undone.
    PlaceAt(p);
    StopWheelie();
}

// Ends the ride through GameUI and records the crash. isCrashed stays set until Respawn, which
// reads it to decide whether the bike has to be moved back onto the road.
void BikeController::Crash() {
    if (RideSettings::raceState == RaceState::Finished) return;
    isCrashed = true;
    GameUI::GetInstance()->EndRide();
    if (followCamera) followCamera->OnBikeCrashed();
    if (run_.playManager) run_.playManager->speedOnCrash = GetDisplaySpeed();
    if (InGameUIManager::Instance) InGameUIManager::Instance->ShowCrashEffects();
    SoundController::GetInstance()->PlayCrashSound();
    PlayerProgress::crashCount = Utility::SaturatingAdd(PlayerProgress::crashCount, 1);
    if (!GameInput::GetInstance()->everBrakePressedInGame) GameSettings::brakeNeverUsed = true;
    // Respawn shows these again.
    SetRendersActive(firstPersonRenders, false);
}

// The two conditions are independent. A crashed bike is moved and blinks, whatever keepRidingState
// says; an uncrashed one stays where it is, and blinks only when the riding state is reset. With
// neither, just the wheelie, the first-person parts and the rain sound are restored.
void BikeController::Respawn(bool keepRidingState) {
    StopWheelie();
    curWheelieValue = 0.0f;
    SetRendersActive(firstPersonRenders, true);

    bool blinkStarted = false;
    if (isCrashed) {
        const engine::Vector3 p = transform().position();
        // Only x and y change, so the distance ridden is kept: a crash at z 812 comes back at
        // (1.48092, 0, 812), or at -1.48092 when traffic keeps left.
        PlaceAt({GameSettings::driveOnLeft ? -kRespawnX : kRespawnX, 0.0f, p.z});
        if (followCamera) followCamera->Reset();
        isCrashed = false;
        if (FollowCamera* flowCamera = GameUI::GetInstance()->followCamera.Get()) flowCamera->crashed = false;
        StartRespawnBlink();
        blinkStarted = true;
    }
    if (!keepRidingState) {
        ResetRidingState();
        AnimationToRagdoll::isCrying = false;
        // A crash has started the blink above; starting it again would only restart it.
        if (!blinkStarted) StartRespawnBlink();
    }
    if (GameSettings::qualityLevel == QualityLevel::High && RideSettings::isRaining && !inTunnel_) {
        SoundController::GetInstance()->PlayRain();
    }
}

void BikeController::StartRespawnBlink() {
    // Stops a blink still running, or two routines would flip the same parts and the older one
    // would end the protection early.
    StopRoutine(run_.blinkRoutine);
    run_.blinkRoutine = StartRoutine(RespawnBlinkRoutine());
}

// While startPhase is Blinking, both traffic handlers return at once, which is what makes the bike
// untouchable. That lasts 14 steps plus one more of 0.12 s, 1.8 s in all; the head audio comes
// back a second later, at 2.8 s.
engine::Routine BikeController::RespawnBlinkRoutine() {
    RideSettings::startPhase = StartPhase::Blinking;
    SetHeadAudioVolume(0.0f, true);
    bool visible = true;
    for (int i = 0; i < kBlinkFlips; ++i) {
        visible = !visible;
        co_await engine::WaitForSeconds{kBlinkStepSeconds};
        const bool finished = RideSettings::raceState == RaceState::Finished;
        // The view is looked up at every step, so a change of view moves the blink to the other
        // set of parts. Once the race is finished the parts stay shown.
        SetRendersActive(CurrentViewRenders(), visible || finished);
    }
    co_await engine::WaitForSeconds{kBlinkStepSeconds};
    SetRendersActive(CurrentViewRenders(), true);
    RideSettings::startPhase = StartPhase::Going;
    co_await engine::WaitForSeconds{kHeadAudioMuteSeconds};
    SetHeadAudioVolume(1.0f, false);
}

const std::vector<engine::Ref<engine::Object>>& BikeController::CurrentViewRenders() const {
    return run_.thirdPersonView ? thirdPersonRenders : firstPersonRenders;
}

void BikeController::SetRendersActive(const std::vector<engine::Ref<engine::Object>>& renders, bool active) {
    for (const auto& render : renders) {
        if (render) render->SetActive(active);
    }
}

void BikeController::StartRagdoll(engine::Transform& attach) {
    AnimationToRagdoll* rider = ragdoll.Get();
    if (!rider) return;
    // In first-person view ResetRagdoll leaves the rider's object inactive, so it is switched on
    // before it can fall.
    if (!rider->gameObject()->activeSelf()) rider->gameObject()->SetActive(true);
    rider->SetAnimated(false);
    // The attached transform now travels with the falling hips. Without hips it keeps its parent,
    // and the impulse is still applied.
    if (rider->ragdollHips) attach.SetParent(rider->ragdollHips.Get());
    rider->ApplyCrashImpulse();
}

// Puts the rider back into the pose stored by RememberRagdollPose, which must have run before
// this, while the rider still sat correctly on the bike.
void BikeController::ResetRagdoll() {
    AnimationToRagdoll* rider = ragdoll.Get();
    if (!rider) return;
    rider->transform().SetLocalPosition(ragdollLocalPosition_);
    rider->transform().SetLocalEulerAngles(ragdollLocalEuler_);
    rider->SetAnimated(true);
    if (!run_.thirdPersonView) rider->gameObject()->SetActive(false);
}

void BikeController::SetRagdollActive(bool active) {
    if (AnimationToRagdoll* rider = ragdoll.Get()) rider->gameObject()->SetActive(active);
}

void BikeController::RememberRagdollPose() {
    AnimationToRagdoll* rider = ragdoll.Get();
    if (!rider) return;
    ragdollLocalPosition_ = rider->transform().localPosition();
    ragdollLocalEuler_ = rider->transform().localEulerAngles();
}

// --- tunnel shadow ---------------------------------------------------------------------------------------

engine::Routine BikeController::TunnelShadowFadeRoutine(float target) {
    // The fade starts from the opposite end, not from the current light. The target has to lie
    // below 0.01 or above 0.99, or the exit test in the loop is never met.
    const bool dark = target < 0.5f;
    float level = dark ? 1.0f : 0.0f;
    while (true) {
        // The step grows with speed, so the shadow passes faster on a faster bike: at curSpeed 20
        // and a frame of 0.02 s it covers 0.024 of the remaining way, from 1 to 0.976 for target
        // 0. At standstill the fade waits.
        level = engine::Mathf::Lerp(level, target, engine::Mathf::Clamp01(curSpeed * 0.06f * engine::Time::deltaTime));
        if (dark ? level <= 0.01f : level >= 0.99f) break;
        ApplyTunnelLevel(level);
        co_await engine::NextFrame{};
    }
    // Lerp only creeps towards its target, so the loop stops within 0.01 of the end and the exact
    // final values are set here.
    FinishTunnelFade(dark);
}

void BikeController::FinishTunnelFade(bool dark) {
    lights.SetSceneLightLevel(dark ? kTunnelDarkest : 1.0f, dark ? lights.farClipInTunnel : lights.farClipOutside,
                              run_.mainCamera.Get());
    if (RideSettings::timeOfDay == TimeOfDay::Noon) {
        gauges.SetIndicatorColor(dark ? gauges.digitalIndicatorColorNight : gauges.digitalIndicatorColorDay);
    }
}

void BikeController::ApplyTunnelLevel(float level) {
    const float farClip =
        engine::Mathf::Lerp(lights.farClipInTunnel, lights.farClipOutside, engine::Mathf::Clamp01(level));
    // Light stops falling at 0.2 while the far clip and the indicator colour follow the level
    // further down: level 0.1 gives light 0.2, but a far clip just a tenth of the way from the
    // tunnel value to the outside one.
    lights.SetSceneLightLevel(std::max(level, kTunnelDarkest), farClip, run_.mainCamera.Get());
    if (RideSettings::timeOfDay == TimeOfDay::Noon) {
        gauges.SetIndicatorColor(
            engine::Color::Lerp(gauges.digitalIndicatorColorNight, gauges.digitalIndicatorColorDay, level));
    }
}

}  // namespace game
