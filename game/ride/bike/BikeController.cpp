// The riding model's frame: speed, lean, sideways movement, road edges, wheelie and pose, the
// engine's volume, and the riding commands. The drivetrain is in BikeDrivetrain.cpp, the physics
// step (lights, gauges, lane) in BikePhysicsStep.cpp, and hits, crash and respawn in
// BikeCollisions.cpp.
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

constexpr float kTrafficFactor = RideSettings::trafficSpeedFactor;

// The bike's floor speed: 20 km/h of traffic.
constexpr float kMinSpeed = 20.0f * kTrafficFactor;
// A barrier touch costs 13 km/h.
constexpr float kBarrierSpeedLoss = 13.0f * kTrafficFactor;
// Below 3 km/h the bike counts as stalled.
constexpr float kStallSpeed = 3.0f * kTrafficFactor;

constexpr float kSteeringBlockSeconds = 0.5f;
constexpr float kWheelieTopPitch = 36.0f;
constexpr float kWheelieDrainPerSecond = 0.12f;
constexpr float kWheelieChargePerSecond = 0.05f;
constexpr float kWheeliePopSeconds = 0.6f;

// The shake on the main camera; any shake in the scene when no camera is tagged as the main one.
WobbleCamera* FindMainWobbleCamera() {
    if (engine::Camera* camera = engine::Camera::main()) {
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
float BikeController::GetWheelRpm() const { return curSpeed * 6.0f * RideSettings::speedFactor; }
int BikeController::GetDisplayGear() const { return gearIndex - 1; }
float BikeController::GetSteerInput() const { return GameInput::GetInstance()->tilt; }
float BikeController::RpmToRadPerSec(float rpm) { return rpm * 0.1047197f; }

// --- creation and first frame --------------------------------------------------------------------------

void BikeController::Awake() {
    isCrashed = false;
    pinnedLocalPosition = transform().localPosition();
    followCamera = gameObject()->GetComponentInChildren<FollowCamera>();
    wobbleCamera = FindMainWobbleCamera();
    wheelieState = WheelieState::Charging;
    engineRpm = MinEngineRPM;
    engineVolumeTarget = maxEngineVolume;
    engineVolume = finishedEngineVolume;
    edgeMargin = halfWidth * 0.5f;
    minSpeed = kMinSpeed;
    curSpeed = minSpeed;
    isHorning = false;
    isScrapingLeft = false;
    isScrapingRight = false;
    longInLightIntensity = 0.8f;
    shortInDarkIntensity = 4.2f;
    longInDarkIntensity = 4.5f;
    shortInTunnelIntensity = 1.5f;
    longInTunnelIntensity = 1.7f;
    highBeamOn = false;
    MakeHandParameterIds();
    if (handleWheelTrans) run_.handleStartRotation = handleWheelTrans->localRotation();
}

void BikeController::Start() {
    RefuseUnusableGearTable();
    // The ride rules may place the bike after it woke up: the pin starts where the ride starts.
    pinnedLocalPosition = transform().localPosition();
    run_.pathOrganizer = engine::Object::FindFirstObjectOfType<PathOrganizer>();
    run_.traffic = engine::Object::FindFirstObjectOfType<TransportCorporation>();
    run_.playManager = engine::Object::FindFirstObjectOfType<PlayManager>();
    if (!wobbleCamera) wobbleCamera = FindMainWobbleCamera();

    TakeStatsFromCatalogue();
    if (hasSpotlight) InitialiseHeadlight();
    headlightMode = HeadlightMode::Closed;
    appliedHeadlightMode = HeadlightMode::Closed;

    ApplyIndicatorColors();
    RememberSceneLighting();
    inTunnel = false;
    inTunnelShadow = false;
    UpdateRagdollVisibility();
    RememberRagdollPose();
}

void BikeController::TakeStatsFromCatalogue() {
    const int index = RideSettings::selectedBikeIndex;
    const BikeValues* bike = BikeManager::GetInstance()->GetBikeAt(index);
    if (!bike) {
        engine::Log::Error(std::string(BikeRideTexts::kNoCatalogueBike) + std::to_string(index) +
                           BikeRideTexts::kNoCatalogueBikeFallback);
        return;
    }
    constexpr int inc = BikeValues::perUpgradeIncrement;
    const float power = bike->powerBase + static_cast<float>(bike->powerUpgradeCur * inc);
    maxSpeed = kTrafficFactor * (power * 0.9f + 84.0f);
    maxAcceleration = maxSpeed * FinalGearRatio * accelerationGain * accelerationScale / 140.0f;
    handling = (bike->handlingBase + static_cast<float>(inc * bike->handlingUpgradeCur)) * 5.0f + 300.0f;
    braking = kTrafficFactor * ((bike->brakingBase + static_cast<float>(inc * bike->brakingUpgradeCur)) * 0.55f + 12.0f);
}

bool BikeController::IsUsableGearTable(const std::vector<float>& ratios) {
    if (ratios.size() < 3) return false;
    for (std::size_t i = 2; i < ratios.size(); ++i) {
        if (!std::isfinite(ratios[i]) || ratios[i] <= 0.0f) return false;
    }
    return true;
}

void BikeController::RefuseUnusableGearTable() {
    if (IsUsableGearTable(GearRatio)) return;
    engine::Log::Error(std::string(BikeRideTexts::kUnusableGearRatio) + std::to_string(GearRatio.size()) +
                       BikeRideTexts::kUnusableGearRatioFallback);
    const auto safe = BikeModels::SafeGearRatio();
    GearRatio.assign(safe.begin(), safe.end());
    gearIndex = std::clamp(gearIndex, 2, static_cast<int>(GearRatio.size()) - 1);
}

void BikeController::ApplyModel(const BikeModelRow& model) {
    if (model.gearbox) {
        GearRatio.assign(model.gearbox->gearRatio.begin(), model.gearbox->gearRatio.end());
        MaxEngineRPM = model.gearbox->maxEngineRpm;
        MinEngineRPM = model.gearbox->minEngineRpm;
        if (engine::EngineSound* voice = engineSoundComponent.Get()) {
            voice->cylinders = model.gearbox->cylinders;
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
    if (const BikeDashboard* d = model.dashboard) {
        hasAnalogSpeedIndicator = d->hasAnalogSpeedIndicator;
        maxAnalogSpeedIndicatorValue = d->maxAnalogSpeedIndicatorValue;
        analogSpeedIndicatorAngleAtZero = d->analogSpeedIndicatorAngleAtZero;
        analogSpeedIndicatorAngleAtMax = d->analogSpeedIndicatorAngleAtMax;
        isAnalogSpeedIndicatorMph = d->isAnalogSpeedIndicatorMph;
        hasAnalogRpmIndicator = d->hasAnalogRpmIndicator;
        maxAnalogRpmIndicatorValue = d->maxAnalogRpmIndicatorValue;
        analogRpmIndicatorAngleAtZero = d->analogRpmIndicatorAngleAtZero;
        analogRpmIndicatorAngleAtMax = d->analogRpmIndicatorAngleAtMax;
        hasDigitalSpeedIndicator = d->hasDigitalSpeedIndicator;
        hasDigitalRpmIndicator = d->hasDigitalRpmIndicator;
        hasDigitalGearIndicator = d->hasDigitalGearIndicator;
        digitalIndicatorColorDay = d->digitalIndicatorColorDay;
        digitalIndicatorColorNight = d->digitalIndicatorColorNight;
    }
    hasSpotlight = model.hasSpotlight;
}

// --- the frame ---------------------------------------------------------------------------------------

void BikeController::Update() {
    const float dt = engine::Time::deltaTime;
    if (UpdateFinishedRide(dt)) return;

    transform().SetLocalPosition(pinnedLocalPosition);
    isScrapingLeft = false;
    isScrapingRight = false;
    UpdateBarrierClearance();
    if (UpdateRoadEdges()) return;
    UpdateScrapeSound();

    const float tilt = GetSteerInput();
    steerFactor = 1.0f - std::min(curSpeed * 0.005f * RideSettings::speedFactor, 1.0f) * std::fabs(tilt);

    UpdateSpeed();
    UpdateAutoGear();
    UpdateEngineRpm();

    if (steeringBlocked) {
        steeringBlockTimer += dt;
        if (steeringBlockTimer > kSteeringBlockSeconds) {
            steeringBlocked = false;
            steeringBlockTimer = 0.0f;
        }
    }

    UpdateLean(dt);
    MoveSideways(dt);
    ReadRideKeys();
    UpdateWheelie(dt);
    UpdateBodyPose(dt);
    UpdateEngineVolume(dt);
    UpdateBrakeWobble(dt);

    if (curSpeed < kStallSpeed) {
        isCrashed = true;
        Respawn(false);
    }
    UpdateCameraButton();
}

bool BikeController::UpdateFinishedRide(float dt) {
    if (RideSettings::raceState != RaceState::Finished) return false;
    if (!isCrashed) {
        StopWheelie();
        return false;
    }
    engineRpm = std::max(MinEngineRPM, engineRpm - 10000.0f * dt);
    engineVolume = Lerp(engineVolume, finishedEngineVolume, Clamp01(engineVolumeRate * dt));
    FeedEngineSound();
    return true;
}

void BikeController::UpdateBarrierClearance() {
    if (clearOfBarrier) return;
    const float x = transform().position().x;
    const float roadMin = RideSettings::roadMinX;
    const float roadMax = RideSettings::roadMaxX;
    if (roadMax - roadMin > 4.0f * halfWidth) {
        clearOfBarrier = x > roadMin + 2.0f * halfWidth && x < roadMax - 2.0f * halfWidth;
    } else {
        // Too narrow for the two-half-width window: clear once off both edges.
        clearOfBarrier = x > roadMin + edgeMargin && x < roadMax - edgeMargin;
    }
}

bool BikeController::UpdateRoadEdges() {
    const float x = transform().position().x;
    const bool right = x > RideSettings::roadMaxX - edgeMargin;
    const bool left = !right && x < RideSettings::roadMinX + edgeMargin;
    if (!right && !left) return false;
    // A crash is refused after the finish (Crash does nothing then): the bike then stays on the
    // road like a slower one, instead of stopping dead against the barrier.
    if (GetDisplaySpeed() > RideSettings::highSpeedThreshold && RideSettings::startPhase == StartPhase::Going &&
        RideSettings::raceState != RaceState::Finished) {
        Crash();
        return true;
    }
    TouchRoadEdge(right ? RideSettings::roadMaxX - edgeMargin : RideSettings::roadMinX + edgeMargin, right);
    return false;
}

void BikeController::TouchRoadEdge(float edgeX, bool rightEdge) {
    StopWheelie();
    const engine::Vector3 p = transform().position();
    transform().SetPosition({edgeX, 0.0f, p.z});
    if (clearOfBarrier) {
        SoundController::GetInstance()->PlayImpactSound();
        clearOfBarrier = false;
        curSpeed = std::max(minSpeed, curSpeed - kBarrierSpeedLoss);
        if (wobbleCamera) wobbleCamera->AddImpactWobble(GetDisplaySpeed());
    }
    const float tilt = GetSteerInput();
    if (RideSettings::scrapeSuppressed) return;
    if (rightEdge && tilt > 0.0f) isScrapingRight = true;
    if (!rightEdge && tilt < 0.0f) isScrapingLeft = true;
}

void BikeController::UpdateScrapeSound() {
    SoundController* sound = SoundController::GetInstance();
    if (RideSettings::raceState == RaceState::Finished || (!isScrapingLeft && !isScrapingRight)) {
        sound->StopScrapeLoop();
    } else {
        sound->StartScrapeLoop();
    }
}

void BikeController::UpdateLean(float dt) {
    const float tilt = GetSteerInput();
    const float wheelieBoost = wheelieState == WheelieState::Wheeling ? 1.8f : 1.0f;
    const float target = (handling * 0.002f + (curSpeed - 15.0f) * 0.1f + 10.0f) * tilt * wheelieBoost;
    leanAngle = Lerp(leanAngle, target, Clamp01(motorRotationDamping * dt));
    if (!steeringBlocked) return;
    if (lastHitSide == HitSide::Left) leanAngle = std::min(leanAngle, 0.0f);
    if (lastHitSide == HitSide::Right) leanAngle = std::max(leanAngle, 0.0f);
}

void BikeController::MoveSideways(float dt) {
    if (run_.thirdPersonView) {
        curStrafe = dt * leanAngle * Clamp(curSpeed / maxSpeed, 0.0f, thirdPersonStrafeSpeed);
    } else {
        curStrafe = leanAngle * 0.8f * dt;
    }
    engine::Vector3 p = transform().position() + engine::Vector3{curStrafe, 0.0f, curSpeed * dt};
    p.x = Clamp(p.x, RideSettings::roadMinX - 1.0f, RideSettings::roadMaxX + 1.0f);
    transform().SetPosition(p);
    pinnedLocalPosition = transform().localPosition();
}

void BikeController::ReadRideKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Space)) StartWheelie();
    if (Input::GetKeyUp(KeyCode::Space)) StopWheelie();
    if (Input::GetKeyDown(KeyCode::R)) GameUI::GetInstance()->OnHornDown();
    if (Input::GetKeyUp(KeyCode::R)) GameUI::GetInstance()->OnHornUp();
    if (ControlSettings::gearMode == GearMode::Manual) {
        if (Input::GetKeyDown(KeyCode::G)) GearUp();
        if (Input::GetKeyDown(KeyCode::H)) GearDown();
    }
}

void BikeController::UpdateWheelie(float dt) {
    if (wheelieState == WheelieState::Wheeling) {
        lastWheelieValue = curWheelieValue;
        curWheelieValue = Lerp(curWheelieValue, kWheelieTopPitch, Clamp01(5.0f * dt));
        curWheelieCharge -= kWheelieDrainPerSecond * dt;
        if (curWheelieCharge <= 0.0f) {
            curWheelieCharge = 0.0f;
            wheelieState = WheelieState::Charging;
        }
        wheelieFallTime = 0.0f;
        return;
    }
    wheelieFallTime += dt;
    if (curWheelieValue > 0.1f) {
        curWheelieValue -= wheelieFallTime * wheelieFallTime * 5.0f;
        if (curWheelieValue <= 0.101f) {
            curWheelieValue = 0.0f;
            if (wobbleCamera) wobbleCamera->AddLandingWobble(lastWheelieValue);
            SoundController::GetInstance()->PlayWheelieEnd();
        }
    }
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
    float roll = -leanAngle * 0.8f;
    if (run_.thirdPersonView) {
        yaw = Clamp(p * 7.0f + 3.0f, 3.0f, 10.0f) * tilt;
        roll = Clamp((bendValue - 1.0f) * p + 1.0f, 1.0f, 2.5f) * -leanAngle;
    }
    transform().SetLocalRotation(engine::Quaternion::Euler(-curWheelieValue, yaw, roll));
    if (wheeliePos) {
        engine::Vector3 local = transform().localPosition();
        local.y -= wheeliePos->position().y;
        transform().SetLocalPosition(local);
    }

    handleRotateAmount = Lerp(handleRotateAmount, tilt * 10.0f, Clamp01(dt * 10.0f));
    if (handleWheelTrans) {
        const engine::Vector3 axis = rotateHandleAroundZ ? engine::Vector3::Forward() : engine::Vector3::Up();
        handleWheelTrans->SetLocalRotation(run_.handleStartRotation * engine::Quaternion::AngleAxis(handleRotateAmount, axis));
    }
}

void BikeController::UpdateEngineVolume(float dt) {
    const SoundController* sound = SoundController::GetInstance();
    const float step = StartManager::GetDeltaTime();
    if (RideSettings::raceState == RaceState::Finished) {
        engineVolume = Lerp(engineVolume, finishedEngineVolume, Clamp01(2.6f * dt));
    } else if (Utility::IsPaused() || sound->effectsMuted) {
        engineVolume = Lerp(engineVolume, 0.0f, Clamp01(2.0f * engineVolumeRate * step));
    } else if (revLimiterActive) {
        revLimiterTimer += dt;
        const float loud = engineVolumeTarget * revLimiterVolumeCoeff;
        if (revLimiterPhase) {
            engineVolume = loud;
            if (revLimiterTimer > 0.06f) {
                revLimiterPhase = false;
                revLimiterTimer = 0.0f;
            }
        } else {
            engineVolume = loud * 0.55f;
            if (revLimiterTimer > 0.036f) {
                revLimiterPhase = true;
                revLimiterTimer = 0.0f;
            }
        }
    } else {
        engineVolume = Lerp(engineVolume, engineVolumeTarget, Clamp01(engineVolumeRate * step));
    }
}

void BikeController::UpdateBrakeWobble(float dt) {
    const float display = GetDisplaySpeed();
    if (GameInput::GetInstance()->brakePressed) {
        brakeWobble = Lerp(brakeWobble, (display - 20.0f) * 5.0f, Clamp01(dt));
    } else {
        brakeWobble = 0.0f;
    }
    if (wobbleCamera) wobbleCamera->AddSpeedWobble(brakeWobble + display);
}

// --- riding commands -----------------------------------------------------------------------------------

void BikeController::StartWheelie() {
    if (wheelieState != WheelieState::Charged || !clearOfBarrier) return;
    wheelieState = WheelieState::Preparing;
    StopRoutine(run_.wheeliePopRoutine);
    run_.wheeliePopRoutine = StartRoutine(WheeliePopRoutine());
}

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
        if (wheelieState != WheelieState::Preparing) co_return;
        clock += engine::Time::deltaTime;
        if (clock > kWheeliePopSeconds) {
            wheelieState = WheelieState::Wheeling;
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

bool BikeController::ToggleHighBeam() {
    highBeamOn = !highBeamOn;
    return highBeamOn;
}

void BikeController::GearUp() { ShiftToGear(gearIndex + 1); }
void BikeController::GearDown() { ShiftToGear(gearIndex - 1); }

void BikeController::UpdateRagdollVisibility() {
    run_.thirdPersonView = StaticsAndConstants::LoadViewMode() == StaticsAndConstants::kViewThirdPerson;
    SetRagdollActive(run_.thirdPersonView);
}

}  // namespace game
