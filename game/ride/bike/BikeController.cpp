// The riding model's frame: speed, gears, lean, sideways movement, road edges, wheelie and pose,
// the engine's volume, and the riding commands. The physics step (lights, gauges, lane) is in
// BikePhysicsStep.cpp, hits, crash and respawn in BikeCollisions.cpp, and what reaches the rest of
// the scene in BikePlatform.cpp; the drivetrain, lights and gauges are the bike's own parts.
#include "game/ride/bike/BikeController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "game/resources/BikeModels.h"
#include "game/resources/BikeRideTexts.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/cameras/WobbleCamera.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/state/BikeManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/StartManager.h"
#include "game/state/StaticsAndConstants.h"
#include "game/state/Utility.h"

namespace game {

namespace {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;

// Turns a km/h figure into the world units per second of curSpeed. GetDisplaySpeed goes the other
// way with speedFactor, so the two factors have to stay reciprocal for the km/h figures here to
// hold.
constexpr float kTrafficFactor = RideSettings::trafficSpeedFactor;

// A barrier touch costs 13 km/h.
constexpr float kBarrierSpeedLoss = 13.0f * kTrafficFactor;
// Below 3 km/h the bike counts as stalled.
constexpr float kStallSpeed = 3.0f * kTrafficFactor;
// UpdateSpeed takes this off under gas and braking too, but not during a gear shift and never
// below minSpeed_.
constexpr float kDragPerSecond = 3.0f * kTrafficFactor;
// How long a shift stays open before GearShiftLockRoutine ends it. Gas and drag are both suspended
// for that time.
constexpr float kShiftLockSeconds = 0.05f;

constexpr float kSteeringBlockSeconds = 0.5f;
// Degrees. UpdateWheelie closes in on this pitch by a fraction each frame, so the nose rises fast
// at first and then settles.
constexpr float kWheelieTopPitch = 36.0f;
// A full charge of 1 lasts 1 / 0.12, about 8.3 seconds of wheelie.
constexpr float kWheelieDrainPerSecond = 0.12f;
// Refilling from empty takes 1 / 0.05 = 20 seconds.
constexpr float kWheelieChargePerSecond = 0.05f;
constexpr float kWheeliePopSeconds = 0.6f;

// The shake on the main camera; any shake in the scene when no camera is tagged as the main one.
WobbleCamera* FindMainWobbleCamera() {
    if (engine::Camera* camera = engine::Camera::main()) {
        // A main camera without the component also falls through to the search of the whole scene.
        if (auto* wobble = camera->gameObject()->GetComponent<WobbleCamera>()) return wobble;
    }
    return engine::Object::FindFirstObjectOfType<WobbleCamera>();
}

}  // namespace

// --- accessors ---------------------------------------------------------------------------------------

float BikeController::GetPositionZ() const { return transform().position().z; }
float BikeController::GetPositionX() const { return transform().position().x; }
engine::Vector3 BikeController::GetPosition() const { return transform().position(); }
float BikeController::GetDisplaySpeed() const { return curSpeed * RideSettings::speedFactor; }
// Worked out from the speed, not from the turning wheel transforms: 100 km/h gives 600. Automatic
// gear choice and engine revolutions both start from this figure.
float BikeController::GetWheelRpm() const { return curSpeed * 6.0f * RideSettings::speedFactor; }
// The drivetrain's index runs one ahead of the gear shown: index 2 is shown as 1.
int BikeController::GetDisplayGear() const { return drivetrain.gearIndex() - 1; }
float BikeController::GetSteerInput() const { return GameInput::GetInstance()->tilt; }
// The factor is 2 * pi / 60, so 60 rpm gives about 6.28 rad/s.
float BikeController::RpmToRadPerSec(float rpm) { return rpm * 0.1047197f; }

// --- creation and first frame --------------------------------------------------------------------------

// What the scene set on the bike (its model, lights, links) stands; only what follows from it is
// worked out here.
void BikeController::Awake() {
    pinnedLocalPosition_ = transform().localPosition();
    followCamera = gameObject()->GetComponentInChildren<FollowCamera>();
    run_.wobbleCamera = FindMainWobbleCamera();
    ResetRidingState();
    engineVolumeTarget_ = maxEngineVolume;
    // The engine starts at the finished volume, and UpdateEngineVolume then fades it up to the
    // target.
    engineVolume_ = finishedEngineVolume;
    // Read once, so ApplyModel has to set halfWidth before the bike wakes. A half width of 2 gives
    // a margin of 1.
    edgeMargin_ = halfWidth * 0.5f;
    MakeHandParameterIds();
    // UpdateBodyPose applies the steering angle on top of this rest rotation each frame, so the
    // turn never adds up from frame to frame.
    if (handleWheelTrans) run_.handleStartRotation = handleWheelTrans->localRotation();
}

// The speed goes back to the floor and not to zero, because Update treats anything under
// kStallSpeed as a crash.
void BikeController::ResetRidingState() {
    drivetrain.ResetRidingState();
    curSpeed = minSpeed_;
}

void BikeController::Start() {
    // Has to come before the first Update, where UpdateSpeed multiplies the acceleration by a
    // ratio from this table.
    RefuseUnusableGearTable();
    // The ride rules may place the bike after it woke up: the pin starts where the ride starts.
    pinnedLocalPosition_ = transform().localPosition();
    run_.pathOrganizer = engine::Object::FindFirstObjectOfType<PathOrganizer>();
    run_.traffic = engine::Object::FindFirstObjectOfType<TransportCorporation>();
    run_.playManager = engine::Object::FindFirstObjectOfType<PlayManager>();
    // Second try, for a camera that was not there yet when the bike woke up.
    if (!run_.wobbleCamera) run_.wobbleCamera = FindMainWobbleCamera();

    TakeStatsFromCatalogue();
    lights.SwitchOff();

    ApplyIndicatorColors();
    lights.RememberSceneLight();
    run_.mainCamera = engine::Camera::main();
    inTunnel_ = false;
    inTunnelShadow_ = false;
    UpdateRagdollVisibility();
    RememberRagdollPose();
}

void BikeController::TakeStatsFromCatalogue() {
    const int index = RideSettings::selectedBikeIndex;
    const BikeValues* bike = BikeManager::GetInstance()->GetBikeAt(index);
    // Without a catalogue entry the bike keeps the speed, acceleration, handling and braking it
    // already has, so the ride can still start.
    if (!bike) {
        engine::Log::Error(std::string(BikeRideTexts::kNoCatalogueBike) + std::to_string(index) +
                           BikeRideTexts::kNoCatalogueBikeFallback);
        return;
    }
    constexpr int inc = BikeValues::perUpgradeIncrement;
    const float power = bike->powerBase + static_cast<float>(bike->powerUpgradeCur * inc);
    // The bracket is in km/h: a power of 60 gives 54 + 84 = 138 km/h.
    maxSpeed = kTrafficFactor * (power * 0.9f + 84.0f);
    // Scales with maxSpeed, so it has to be worked out after it. UpdateSpeed multiplies it further
    // by torque, gear ratio and load.
    maxAcceleration_ =
        maxSpeed * drivetrain.FinalGearRatio * drivetrain.accelerationGain * drivetrain.accelerationScale / 140.0f;
    // UpdateLean multiplies this by 0.002 to get degrees: a handling of 40 gives 500, which adds 1
    // degree of lean at full tilt.
    handling_ = (bike->handlingBase + static_cast<float>(inc * bike->handlingUpgradeCur)) * 5.0f + 300.0f;
    // Speed lost per second of braking: a value of 40 gives 22 + 12 = 34 km/h each second.
    braking_ =
        kTrafficFactor * ((bike->brakingBase + static_cast<float>(inc * bike->brakingUpgradeCur)) * 0.55f + 12.0f);
}

void BikeController::RefuseUnusableGearTable() {
    // Counted before the replacement, so the message reports the size of the refused table.
    const std::size_t entries = drivetrain.GearRatio.size();
    if (!drivetrain.ReplaceUnusableGearTable()) return;
    engine::Log::Error(std::string(BikeRideTexts::kUnusableGearRatio) + std::to_string(entries) +
                       BikeRideTexts::kUnusableGearRatioFallback);
}

// Gearbox, chassis and dashboard are each optional: a null one leaves the bike's present values
// alone. The spotlight flag is always taken over. Call it before Awake, which derives the edge
// margin from halfWidth.
void BikeController::ApplyModel(const BikeModelRow& model) {
    if (model.gearbox) {
        drivetrain.GearRatio.assign(model.gearbox->gearRatio.begin(), model.gearbox->gearRatio.end());
        drivetrain.MaxEngineRPM = model.gearbox->maxEngineRpm;
        drivetrain.MinEngineRPM = model.gearbox->minEngineRpm;
        if (engine::EngineSound* voice = engineSoundComponent.Get()) {
            voice->cylinders = model.gearbox->cylinders;
            // The voice gets the same top revolutions as the drivetrain, so sound and engine share
            // one range.
            voice->maxRpm = model.gearbox->maxEngineRpm;
        }
    }
    if (const BikeChassis* c = model.chassis) {
        halfWidth = c->halfWidth;
        frontLength = c->frontLength;
        bendValue = c->bendValue;
        rotateHandleAroundZ = c->rotateHandleAroundZ;
        wheelieCamHeightCoeff = c->wheelieCamHeightCoeff;
        wheelieCamStrafeCoeff = c->wheelieCamStrafeCoeff;
    }
    if (const BikeDashboard* d = model.dashboard) gauges.ApplyDashboard(*d);
    lights.hasSpotlight = model.hasSpotlight;
}

// --- the frame ---------------------------------------------------------------------------------------

void BikeController::Update() {
    const float dt = engine::Time::deltaTime;
    // True only for a finished ride whose bike has crashed. A bike still riding after the finish
    // goes through the whole frame.
    if (UpdateFinishedRide(dt)) return;

    // Undoes the height shift UpdateBodyPose made last frame. Without this return to the pin, the
    // shift would be applied again to an already lowered bike.
    transform().SetLocalPosition(pinnedLocalPosition_);
    // TouchRoadEdge sets these again if the bike still presses on an edge, so they have to be
    // cleared before UpdateRoadEdges and read after it.
    isScrapingLeft = false;
    isScrapingRight = false;
    UpdateBarrierClearance();
    // After a crash at the edge nothing else may run this frame: no speed, movement or pose.
    if (UpdateRoadEdges()) return;
    UpdateScrapeSound();

    const float tilt = GetSteerInput();
    // Steering costs acceleration, more so at speed. At 100 km/h a full tilt of 1 leaves 1 - 0.5 =
    // half of it, and from 200 km/h it leaves none. UpdateSpeed reads the result, so this comes
    // first.
    steerFactor_ = 1.0f - std::min(curSpeed * 0.005f * RideSettings::speedFactor, 1.0f) * std::fabs(tilt);

    // The order matters: the gear is chosen from the new speed, and the revolutions follow from
    // both.
    UpdateSpeed();
    UpdateAutoGear();
    UpdateEngineRpm();

    // Counted down before UpdateLean, so in the frame the block ends the bike can lean freely
    // again.
    if (steeringBlocked_) {
        steeringBlockTimer_ += dt;
        if (steeringBlockTimer_ > kSteeringBlockSeconds) {
            steeringBlocked_ = false;
            steeringBlockTimer_ = 0.0f;
        }
    }

    // The lean drives both the sideways step and the roll, so it is updated before MoveSideways
    // and UpdateBodyPose.
    UpdateLean(dt);
    MoveSideways(dt);
    ReadRideKeys();
    UpdateWheelie(dt);
    UpdateBodyPose(dt);
    UpdateEngineVolume(dt);
    UpdateBrakeWobble(dt);

    // Braking, drag and the barrier loss all stop at minSpeed_, 20 km/h by default, so a stall
    // comes from a speed lowered outside those steps.
    if (curSpeed < kStallSpeed) {
        isCrashed = true;
        Respawn(false);
    }
    UpdateCameraButton();
}

bool BikeController::UpdateFinishedRide(float dt) {
    if (RideSettings::raceState != RaceState::Finished) return false;
    if (!isCrashed) {
        // A bike that finished without crashing only loses its wheelie; returning false lets the
        // frame go on.
        StopWheelie();
        return false;
    }
    // The usual frame is skipped from here, so the revolutions, the volume fade and the sound feed
    // are handled on the spot.
    drivetrain.WindDown(dt);
    engineVolume_ = Lerp(engineVolume_, finishedEngineVolume, Clamp01(engineVolumeRate * dt));
    FeedEngineSound();
    return true;
}

void BikeController::UpdateBarrierClearance() {
    // This method only ever turns the flag back on; TouchRoadEdge turns it off.
    if (clearOfBarrier_) return;
    const float x = transform().position().x;
    const float roadMin = RideSettings::roadMinX;
    const float roadMax = RideSettings::roadMaxX;
    // With a half width of 2 the bike must get 4 units inside each bound, while it is held 1 unit
    // inside at the barrier. That gap keeps one long touch from counting as many. On a road 8
    // units wide or less the window would be empty.
    if (roadMax - roadMin > 4.0f * halfWidth) {
        clearOfBarrier_ = x > roadMin + 2.0f * halfWidth && x < roadMax - 2.0f * halfWidth;
    } else {
        // Too narrow for the two-half-width window: clear once off both edges.
        clearOfBarrier_ = x > roadMin + edgeMargin_ && x < roadMax - edgeMargin_;
    }
}

bool BikeController::UpdateRoadEdges() {
    const float x = transform().position().x;
    const bool right = x > RideSettings::roadMaxX - edgeMargin_;
    // On a road so narrow that both tests pass, the right edge wins.
    const bool left = !right && x < RideSettings::roadMinX + edgeMargin_;
    if (!right && !left) return false;
    // A crash is refused after the finish (Crash does nothing then): the bike then stays on the
    // road like a slower one, instead of stopping dead against the barrier.
    if (GetDisplaySpeed() > RideSettings::highSpeedThreshold && RideSettings::startPhase == StartPhase::Going &&
        RideSettings::raceState != RaceState::Finished) {
        Crash();
        return true;
    }
    // A slower bike is set back on the edge line, and the frame goes on from there.
    TouchRoadEdge(right ? RideSettings::roadMaxX - edgeMargin_ : RideSettings::roadMinX + edgeMargin_, right);
    return false;
}

// Runs on each frame the bike is past the line, but the impact sound, speed loss and shake come
// only with the first touch. They return once UpdateBarrierClearance has found the bike clear
// again.
void BikeController::TouchRoadEdge(float edgeX, bool rightEdge) {
    StopWheelie();
    const engine::Vector3 p = transform().position();
    transform().SetPosition({edgeX, 0.0f, p.z});
    if (clearOfBarrier_) {
        SoundController::GetInstance()->PlayImpactSound();
        clearOfBarrier_ = false;
        curSpeed = std::max(minSpeed_, curSpeed - kBarrierSpeedLoss);
        // The shake is sized by the speed left after the loss.
        if (WobbleCamera* wobble = run_.wobbleCamera.Get()) wobble->AddImpactWobble(GetDisplaySpeed());
    }
    const float tilt = GetSteerInput();
    if (RideSettings::scrapeSuppressed) return;
    // Touching the edge is not enough to scrape: the rider has to be steering into it.
    if (rightEdge && tilt > 0.0f) isScrapingRight = true;
    if (!rightEdge && tilt < 0.0f) isScrapingLeft = true;
}

void BikeController::UpdateScrapeSound() {
    SoundController* sound = SoundController::GetInstance();
    // The finish silences the loop even while the bike still leans on a barrier.
    if (RideSettings::raceState == RaceState::Finished || (!isScrapingLeft && !isScrapingRight)) {
        sound->StopScrapeLoop();
    } else {
        sound->StartScrapeLoop();
    }
}

void BikeController::UpdateLean(float dt) {
    const float tilt = GetSteerInput();
    const float wheelieBoost = wheelieState == WheelieState::Wheeling ? 1.8f : 1.0f;
    // Degrees. With a handling of 500 and a speed of 40, full tilt gives 1 + 2.5 + 10 = 13.5, or
    // 24.3 in a wheelie.
    const float target = (handling_ * 0.002f + (curSpeed - 15.0f) * 0.1f + 10.0f) * tilt * wheelieBoost;
    // The clamp keeps a long frame from overshooting the target.
    leanAngle_ = Lerp(leanAngle_, target, Clamp01(motorRotationDamping * dt));
    if (!steeringBlocked_) return;
    // Positive lean is to the right, so Left leaves only zero or leftward lean, and Right the
    // reverse. Applied after the smoothing, it cuts off a lean already under way at once.
    if (lastHitSide_ == HitSide::Left) leanAngle_ = std::min(leanAngle_, 0.0f);
    if (lastHitSide_ == HitSide::Right) leanAngle_ = std::max(leanAngle_, 0.0f);
}

void BikeController::MoveSideways(float dt) {
    if (run_.thirdPersonView) {
        // The share of top speed is capped, at 0.5 by default, so above half speed the same lean
        // moves the bike sideways equally fast. A lean of 10 degrees then gives 5 units per
        // second, against 8 in first person.
        curStrafe = dt * leanAngle_ * Clamp(curSpeed / maxSpeed, 0.0f, thirdPersonStrafeSpeed);
    } else {
        curStrafe = leanAngle_ * 0.8f * dt;
    }
    engine::Vector3 p = transform().position() + engine::Vector3{curStrafe, 0.0f, curSpeed * dt};
    // The limit lies beyond the edge line on purpose: the bike can overrun it here, and
    // UpdateRoadEdges sees that in the next frame.
    p.x = Clamp(p.x, RideSettings::roadMinX - 1.0f, RideSettings::roadMaxX + 1.0f);
    PlaceAt(p);
}

void BikeController::ReadRideKeys() {
    using engine::Input;
    using engine::KeyCode;
    // The key has to be held: letting go during the run-up cancels the wheelie, and letting go
    // later ends it.
    if (Input::GetKeyDown(KeyCode::Space)) StartWheelie();
    if (Input::GetKeyUp(KeyCode::Space)) StopWheelie();
    if (Input::GetKeyDown(KeyCode::R)) GameUI::GetInstance()->OnHornDown();
    if (Input::GetKeyUp(KeyCode::R)) GameUI::GetInstance()->OnHornUp();
    // These keys are ignored in automatic mode; GearUp and GearDown themselves do not check the
    // mode.
    if (ControlSettings::gearMode == GearMode::Manual) {
        if (Input::GetKeyDown(KeyCode::G)) GearUp();
        if (Input::GetKeyDown(KeyCode::H)) GearDown();
    }
}

void BikeController::UpdateWheelie(float dt) {
    if (wheelieState == WheelieState::Wheeling) {
        // Taken before the pitch rises further, and left alone during the fall, so the landing
        // shake matches the height the wheelie reached.
        lastWheelieValue_ = curWheelieValue;
        curWheelieValue = Lerp(curWheelieValue, kWheelieTopPitch, Clamp01(5.0f * dt));
        curWheelieCharge -= kWheelieDrainPerSecond * dt;
        // An empty charge ends the wheelie just as StopWheelie does, and the fall begins in the
        // next frame.
        if (curWheelieCharge <= 0.0f) {
            curWheelieCharge = 0.0f;
            wheelieState = WheelieState::Charging;
        }
        wheelieFallTime_ = 0.0f;
        return;
    }
    wheelieFallTime_ += dt;
    if (curWheelieValue > 0.1f) {
        // The drop grows with the square of the time since the wheelie ended, so the nose comes
        // down slowly at first and then hard.
        curWheelieValue -= wheelieFallTime_ * wheelieFallTime_ * 5.0f;
        // Slightly above the 0.1 that lets the fall go on, so a falling value cannot slip under
        // that bound without landing. Setting it to zero makes the shake and sound play once per
        // fall.
        if (curWheelieValue <= 0.101f) {
            curWheelieValue = 0.0f;
            if (WobbleCamera* wobble = run_.wobbleCamera.Get()) wobble->AddLandingWobble(lastWheelieValue_);
            SoundController::GetInstance()->PlayWheelieEnd();
        }
    }
    // Charging starts while the nose is still coming down; it does not wait for the landing.
    if (wheelieState == WheelieState::Charging) {
        curWheelieCharge += kWheelieChargePerSecond * dt;
        if (curWheelieCharge >= 1.0f) {
            curWheelieCharge = 1.0f;
            wheelieState = WheelieState::Charged;
        }
    }
}

void BikeController::UpdateBodyPose(float dt) {
    const float tilt = GetSteerInput();
    const float p = maxSpeed > 0.0f ? curSpeed / maxSpeed : 0.0f;
    float yaw = 0.0f;
    float roll = -leanAngle_ * 0.8f;
    if (run_.thirdPersonView) {
        // Between 3 and 10 degrees at full tilt: half of top speed gives 6.5.
        yaw = Clamp(p * 7.0f + 3.0f, 3.0f, 10.0f) * tilt;
        // With a bendValue of 3, half of top speed doubles the lean on screen, and from three
        // quarters on the factor stays at 2.5. This changes only the look; the sideways step uses
        // the plain lean.
        roll = Clamp((bendValue - 1.0f) * p + 1.0f, 1.0f, 2.5f) * -leanAngle_;
    }
    transform().SetLocalRotation(engine::Quaternion::Euler(-curWheelieValue, yaw, roll));
    // Has to follow the rotation, which lifts or sinks the contact point. Taking its world height
    // off the bike's local height brings the wheel back to the road. The pin is not updated, so
    // the shift lasts one frame.
    if (wheeliePos) {
        engine::Vector3 local = transform().localPosition();
        local.y -= wheeliePos->position().y;
        transform().SetLocalPosition(local);
    }

    handleRotateAmount_ = Lerp(handleRotateAmount_, tilt * 10.0f, Clamp01(dt * 10.0f));
    if (handleWheelTrans) {
        const engine::Vector3 axis = rotateHandleAroundZ ? engine::Vector3::Forward() : engine::Vector3::Up();
        handleWheelTrans->SetLocalRotation(run_.handleStartRotation *
                                           engine::Quaternion::AngleAxis(handleRotateAmount_, axis));
    }
}

void BikeController::UpdateEngineVolume(float dt) {
    const SoundController* sound = SoundController::GetInstance();
    const float step = StartManager::GetDeltaTime();
    // The first case that applies wins: the finish, then pause or mute, then the rev limiter, and
    // last the normal fade to the target.
    if (RideSettings::raceState == RaceState::Finished) {
        engineVolume_ = Lerp(engineVolume_, finishedEngineVolume, Clamp01(2.6f * dt));
    } else if (Utility::IsPaused() || sound->effectsMuted) {
        engineVolume_ = Lerp(engineVolume_, 0.0f, Clamp01(2.0f * engineVolumeRate * step));
    } else if (drivetrain.revLimiterActive()) {
        // The limiter pulses by setting the volume directly, without a fade: 0.06 seconds loud,
        // then 0.036 quiet. With a coefficient of 0.7 that is 70% and 38.5% of the target.
        revLimiterTimer_ += dt;
        const float loud = engineVolumeTarget_ * revLimiterVolumeCoeff;
        if (revLimiterPhase_) {
            engineVolume_ = loud;
            if (revLimiterTimer_ > 0.06f) {
                revLimiterPhase_ = false;
                revLimiterTimer_ = 0.0f;
            }
        } else {
            engineVolume_ = loud * 0.55f;
            if (revLimiterTimer_ > 0.036f) {
                revLimiterPhase_ = true;
                revLimiterTimer_ = 0.0f;
            }
        }
    } else {
        engineVolume_ = Lerp(engineVolume_, engineVolumeTarget_, Clamp01(engineVolumeRate * step));
    }
}

void BikeController::UpdateBrakeWobble(float dt) {
    const float display = GetDisplaySpeed();
    if (GameInput::GetInstance()->brakePressed) {
        // Builds up slowly while the brake is held, toward 400 at 100 km/h, and drops to zero as
        // soon as it is released.
        brakeWobble_ = Lerp(brakeWobble_, (display - 20.0f) * 5.0f, Clamp01(dt));
    } else {
        brakeWobble_ = 0.0f;
    }
    if (WobbleCamera* wobble = run_.wobbleCamera.Get()) wobble->AddSpeedWobble(brakeWobble_ + display);
}

// --- speed and gears ------------------------------------------------------------------------------------

void BikeController::UpdateSpeed() {
    const float dt = engine::Time::deltaTime;
    const GameInput* input = GameInput::GetInstance();
    const bool wheeling = wheelieState == WheelieState::Wheeling;
    const bool shifting = drivetrain.isShifting();
    // The brake goes before the gas, but at the floor speed this test fails, so gas works there
    // even with the brake held. In a wheelie braking has a tenth of its force.
    if (input->brakePressed && curSpeed > minSpeed_) {
        curSpeed = std::max(minSpeed_, curSpeed - braking_ * dt * (wheeling ? 0.1f : 1.0f));
    } else if (input->gasPressed && !shifting && clearOfBarrier_ && !steeringBlocked_) {
        // Acceleration fades with speed, from full at a standstill to 0.3 at top speed.
        const float load = maxSpeed > 0.0f ? 1.0f - 0.7f * curSpeed / maxSpeed : 0.0f;
        curSpeed += load * drivetrain.engineTorque() * drivetrain.GearRatioAt(drivetrain.gearIndex()) *
                    maxAcceleration_ * dt * steerFactor_ * (wheeling ? 2.5f : 1.0f);
        curSpeed = std::min(curSpeed, maxSpeed);
    }
    // Drag comes after the cap, so holding the gas settles just under maxSpeed.
    if (curSpeed > minSpeed_ && !shifting) curSpeed = std::max(minSpeed_, curSpeed - kDragPerSecond * dt);

    FeedEngineSound();
    ShowSpeedFill(maxSpeed > 0.0f ? curSpeed / maxSpeed : 0.0f);
    // For the eye only: the drivetrain takes its wheel revolutions from the speed.
    const float wheelTurn = curSpeed * rotationSpeed * dt;
    if (frontWheel) frontWheel->Rotate(engine::Vector3::Right(), wheelTurn);
    if (rearWheel) rearWheel->Rotate(engine::Vector3::Right(), wheelTurn);
}

void BikeController::UpdateAutoGear() {
    // Checked before the gear mode, so manual shifts are also ended from here. No new gear is
    // chosen until the running shift is over.
    if (drivetrain.isShifting()) {
        if (drivetrain.TakeShiftLock()) StartRoutine(GearShiftLockRoutine());
        return;
    }
    const int gear = drivetrain.AutoGearFor(GetWheelRpm());
    // Zero means no change of gear. In manual mode the proposal is dropped.
    if (gear != 0 && ControlSettings::gearMode == GearMode::Auto) ShiftToGear(gear);
}

engine::Routine BikeController::GearShiftLockRoutine() {
    co_await engine::WaitForSeconds{kShiftLockSeconds};
    drivetrain.EndShift();
}

void BikeController::UpdateEngineRpm() {
    const GameInput* input = GameInput::GetInstance();
    BikeDrivetrain::Controls controls;
    controls.manualGears = ControlSettings::gearMode == GearMode::Manual;
    controls.gasPressed = input->gasPressed;
    controls.brakePressed = input->brakePressed;
    // The run-up counts as a wheelie too, so the drivetrain is told before the nose lifts.
    controls.inWheelie = wheelieState == WheelieState::Preparing || wheelieState == WheelieState::Wheeling;
    drivetrain.UpdateEngineRpm(GetWheelRpm(), engine::Time::deltaTime, controls);
}

// --- riding commands -----------------------------------------------------------------------------------

void BikeController::StartWheelie() {
    // Needs a full charge, and is refused until the bike is clear of the last barrier touch.
    if (wheelieState != WheelieState::Charged || !clearOfBarrier_) return;
    wheelieState = WheelieState::Preparing;
    // If the key is released and pressed again before the old routine resumes, that routine would
    // find Preparing once more and lift the bike early on its older clock.
    StopRoutine(run_.wheeliePopRoutine);
    run_.wheeliePopRoutine = StartRoutine(WheeliePopRoutine());
}

// Cancelling the run-up keeps the full charge; ending a real wheelie empties it, however much was
// left. In the other states nothing happens, so it can be called every frame.
void BikeController::StopWheelie() {
    if (wheelieState == WheelieState::Preparing) {
        wheelieState = WheelieState::Charged;
    } else if (wheelieState == WheelieState::Wheeling) {
        wheelieState = WheelieState::Charging;
        curWheelieCharge = 0.0f;
    }
}

engine::Routine BikeController::WheeliePopRoutine() {
    float clock = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        // StopWheelie only changes the state; the routine notices here and ends without lifting
        // the bike.
        if (wheelieState != WheelieState::Preparing) co_return;
        clock += engine::Time::deltaTime;
        if (clock > kWheeliePopSeconds) {
            wheelieState = WheelieState::Wheeling;
            // The side is fixed at the moment of lifting; no sideways movement counts as left.
            isWheelingRight = curStrafe > 0.0f;
            co_return;
        }
    }
}

void BikeController::StartHorn() {
    isHorning = true;
    SoundController::GetInstance()->PlayBikeHorn();
}

void BikeController::StopHorn() {
    isHorning = false;
    SoundController::GetInstance()->StopBikeHorn();
}

bool BikeController::ToggleHighBeam() { return lights.ToggleHighBeam(); }

void BikeController::GearUp() { ShiftToGear(drivetrain.gearIndex() + 1); }
void BikeController::GearDown() { ShiftToGear(drivetrain.gearIndex() - 1); }

void BikeController::ShiftToGear(int index) {
    // The clutch hand moves only when the drivetrain accepts the shift.
    if (drivetrain.ShiftToGear(index)) FireClutch();
}

void BikeController::PlaceAt(const engine::Vector3& position) {
    transform().SetPosition(position);
    // Update starts each frame from the pin, so a position set without renewing it would be lost
    // in the next frame.
    pinnedLocalPosition_ = transform().localPosition();
}

void BikeController::UpdateRagdollVisibility() {
    // Movement and pose read this stored flag, not the saved setting, so this has to be called
    // again after the view changes.
    run_.thirdPersonView = StaticsAndConstants::LoadViewMode() == StaticsAndConstants::kViewThirdPerson;
    SetRagdollActive(run_.thirdPersonView);
}

}  // namespace game
