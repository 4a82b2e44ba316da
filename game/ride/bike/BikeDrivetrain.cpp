// The bike's drivetrain: speed from throttle, brake and drag; the automatic gear choice and
// shifting; engine revolutions and torque.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/input/GameInput.h"
#include "game/state/ControlSettings.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;

constexpr float kDragPerSecond = 3.0f * RideSettings::trafficSpeedFactor;
constexpr float kShiftLockSeconds = 0.05f;

}  // namespace

float BikeController::GearRatioAt(int index) const {
    if (index < 0 || index >= static_cast<int>(GearRatio.size())) return 0.0f;
    return GearRatio[static_cast<std::size_t>(index)];
}

void BikeController::UpdateSpeed() {
    const float dt = engine::Time::deltaTime;
    const GameInput* input = GameInput::GetInstance();
    const bool wheeling = wheelieState == WheelieState::Wheeling;
    if (input->brakePressed && curSpeed > minSpeed) {
        curSpeed = std::max(minSpeed, curSpeed - braking * dt * (wheeling ? 0.1f : 1.0f));
    } else if (input->gasPressed && !isShifting && clearOfBarrier && !steeringBlocked) {
        const float load = maxSpeed > 0.0f ? 1.0f - 0.7f * curSpeed / maxSpeed : 0.0f;
        curSpeed += load * engineTorque * GearRatioAt(gearIndex) * maxAcceleration * dt * steerFactor *
                    (wheeling ? 2.5f : 1.0f);
        curSpeed = std::min(curSpeed, maxSpeed);
    }
    if (curSpeed > minSpeed && !isShifting) curSpeed = std::max(minSpeed, curSpeed - kDragPerSecond * dt);

    FeedEngineSound();
    ShowSpeedFill(maxSpeed > 0.0f ? curSpeed / maxSpeed : 0.0f);
    const float wheelTurn = curSpeed * rotationSpeed * dt;
    if (frontWheel) frontWheel->Rotate(engine::Vector3::Right(), wheelTurn);
    if (rearWheel) rearWheel->Rotate(engine::Vector3::Right(), wheelTurn);
}

void BikeController::UpdateAutoGear() {
    if (isShifting) {
        if (!shiftLockRunning) {
            shiftLockRunning = true;
            StartRoutine(GearShiftLockRoutine());
        }
        return;
    }
    if (gearIndex < 2) return;
    const float x = GetWheelRpm() * FinalGearRatio * GearRpmRatio;
    if (x <= 10.0f) return;
    const float threshold = (MaxEngineRPM - 100.0f) / x;
    int selected = 2;
    for (int i = static_cast<int>(GearRatio.size()) - 2; i >= 2; --i) {
        if (GearRatioAt(i) > threshold) {
            selected = i + 1;
            break;
        }
    }
    if (ControlSettings::gearMode == GearMode::Auto) ShiftToGear(selected);
}

engine::Routine BikeController::GearShiftLockRoutine() {
    co_await engine::WaitForSeconds{kShiftLockSeconds};
    isShifting = false;
    shiftLockRunning = false;
}

void BikeController::ShiftToGear(int index) {
    if (index <= 1 || index >= static_cast<int>(GearRatio.size())) return;
    shiftRequested = true;
    if (index == gearIndex) return;
    FireClutch();
    gearIndex = index;
    isShifting = true;
    revLimiterActive = false;
}

void BikeController::UpdateEngineRpm() {
    if (isShifting) return;
    const float target = ComputeTargetRpm();
    const float ceiling = ControlSettings::gearMode == GearMode::Manual ? MaxEngineRPM - 100.0f : MaxEngineRPM;
    engineRpm = Clamp(target, MinEngineRPM, ceiling);
    rpmChangeRate = Clamp((engineRpm - previousRpm) * 0.1047197f, -10.0f, 10.0f);
    engineTorque = ComputeEngineTorque();
    previousRpm = engineRpm;
}

float BikeController::ComputeTargetRpm() {
    const float dt = engine::Time::deltaTime;
    const float t = GetWheelRpm() * GearRatioAt(gearIndex) * FinalGearRatio * 0.5f;
    if (std::fabs(t - smoothedTargetRpm) >= 1000.0f || rpmSmoothing || shiftRequested) {
        smoothedTargetRpm = Lerp(smoothedTargetRpm, t, Clamp01(10.0f * dt));
        rpmSmoothing = true;
        if (std::fabs(t - smoothedTargetRpm) < 50.0f) {
            rpmSmoothing = false;
            shiftRequested = false;
        }
        return smoothedTargetRpm;
    }
    smoothedTargetRpm = t;
    return smoothedTargetRpm;
}

float BikeController::ComputeEngineTorque() {
    const GameInput* input = GameInput::GetInstance();
    if (-MinEngineRPM < engineRpm && engineRpm < MinEngineRPM + 20.0f) {
        frictionTorque = 0.0f;
    } else {
        frictionTorque = engineFriction + engineFriction * engineRpm * 0.1047197f;
    }
    inertiaTorque = rpmChangeRate * 30.0f;

    float throttle = input->gasPressed ? 1.0f : 0.0f;
    if (ControlSettings::gearMode == GearMode::Manual) {
        if (engineRpm > MaxEngineRPM - 105.0f || isShifting) {
            throttle = 0.0f;
            if (hasRevLimiter && gearIndex < static_cast<int>(GearRatio.size()) - 1) revLimiterActive = true;
        }
        if (revLimiterActive && (!input->gasPressed || input->brakePressed || wheelieState == WheelieState::Preparing ||
                                 wheelieState == WheelieState::Wheeling || isShifting)) {
            revLimiterActive = false;
        }
    } else if (engineRpm > MaxEngineRPM - 5.0f || isShifting) {
        throttle = 0.0f;
    }
    return throttle * (MaxEngineTorque + frictionTorque) - frictionTorque - inertiaTorque;
}

}  // namespace game
