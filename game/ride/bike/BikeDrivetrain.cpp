/*
 * Turns wheel revolutions into engine revolutions and torque through the gear in use.
 * UpdateEngineRpm works in a fixed order, namely target, limits, rate of change, torque, because
 * each step reads what the one before it stored. ShiftToGear halts that chain through isShifting_
 * until EndShift clears it, and TakeShiftLock lets the caller claim a shift once.
 */
#include "game/ride/bike/BikeDrivetrain.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "game/resources/BikeModels.h"

namespace game {

namespace {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;

// Revolutions per minute to radians per second.
constexpr float kRpmToRadPerSec = 0.1047197f;
// After a crash at the finish the engine winds down by this many revolutions a second.
constexpr float kWindDownPerSecond = 10000.0f;

}  // namespace

float BikeDrivetrain::GearRatioAt(int index) const {
    if (index < 0 || index >= static_cast<int>(GearRatio.size())) return 0.0f;
    return GearRatio[static_cast<std::size_t>(index)];
}

bool BikeDrivetrain::IsUsableGearTable(const std::vector<float>& ratios) {
    if (ratios.size() < 3) return false;
    for (std::size_t i = 2; i < ratios.size(); ++i) {
        if (!std::isfinite(ratios[i]) || ratios[i] <= 0.0f) return false;
    }
    return true;
}

void BikeDrivetrain::ResetRidingState() {
    gearIndex_ = 2;
    engineRpm_ = MinEngineRPM;
    engineTorque_ = 0.0f;
    inertiaTorque_ = 0.0f;
    frictionTorque_ = 0.0f;
    rpmChangeRate_ = 0.0f;
    smoothedTargetRpm_ = 0.0f;
    rpmSmoothing_ = false;
    shiftRequested_ = false;
}

bool BikeDrivetrain::ReplaceUnusableGearTable() {
    if (IsUsableGearTable(GearRatio)) return false;
    const auto safe = BikeModels::SafeGearRatio();
    GearRatio.assign(safe.begin(), safe.end());
    // The new table may be shorter than the old one, so the gear is pulled back to its last index.
    // The clamp needs a table of at least three entries, or its upper bound falls below 2.
    gearIndex_ = std::clamp(gearIndex_, 2, static_cast<int>(GearRatio.size()) - 1);
    return true;
}

bool BikeDrivetrain::ShiftToGear(int index) {
    if (index <= 1 || index >= static_cast<int>(GearRatio.size())) return false;
    shiftRequested_ = true;
    if (index == gearIndex_) return false;
    gearIndex_ = index;
    isShifting_ = true;
    revLimiterActive_ = false;
    return true;
}

bool BikeDrivetrain::TakeShiftLock() {
    if (!isShifting_ || shiftLockRunning_) return false;
    shiftLockRunning_ = true;
    return true;
}

void BikeDrivetrain::EndShift() {
    isShifting_ = false;
    shiftLockRunning_ = false;
}

// Finds the highest gear that would push the engine past MaxEngineRPM - 100 and returns the one
// above it. With the default figures and 2000 wheel revolutions, x is 5500 and the threshold about
// 2.16; for ratios 3.0, 2.4 and 1.8 at indices 2 to 4, index 3 is over it and 4 is returned. This
// relies on ratios falling as gears rise.
int BikeDrivetrain::AutoGearFor(float wheelRpm) const {
    if (gearIndex_ < 2) return 0;
    const float x = wheelRpm * FinalGearRatio * GearRpmRatio;
    // Keeps zero and negative values out of the division below. The 0 returned is an index that
    // ShiftToGear refuses.
    if (x <= 10.0f) return 0;
    const float threshold = (MaxEngineRPM - 100.0f) / x;
    // Starting one below the last index keeps i + 1 inside the table.
    for (int i = static_cast<int>(GearRatio.size()) - 2; i >= 2; --i) {
        if (GearRatioAt(i) > threshold) return i + 1;
    }
    return 2;
}

void BikeDrivetrain::UpdateEngineRpm(float wheelRpm, float dt, const Controls& controls) {
    // During a shift the revolutions, the torque and previousRpm_ all hold their last values.
    if (isShifting_) return;
    const float target = ComputeTargetRpm(wheelRpm, dt);
    const float ceiling = controls.manualGears ? MaxEngineRPM - 100.0f : MaxEngineRPM;
    engineRpm_ = Clamp(target, MinEngineRPM, ceiling);
    rpmChangeRate_ = Clamp((engineRpm_ - previousRpm_) * kRpmToRadPerSec, -10.0f, 10.0f);
    engineTorque_ = ComputeEngineTorque(controls);
    previousRpm_ = engineRpm_;
}

void BikeDrivetrain::WindDown(float dt) { engineRpm_ = std::max(MinEngineRPM, engineRpm_ - kWindDownPerSecond * dt); }

float BikeDrivetrain::ComputeTargetRpm(float wheelRpm, float dt) {
    const float t = wheelRpm * GearRatioAt(gearIndex_) * FinalGearRatio * 0.5f;
    // A jump of 1000 or a shift request starts the smoothing, and it then runs until the gap is
    // under 50. From 4500 towards 6000 with dt 0.02, the first step covers a fifth of the gap and
    // gives 4800.
    if (std::fabs(t - smoothedTargetRpm_) >= 1000.0f || rpmSmoothing_ || shiftRequested_) {
        smoothedTargetRpm_ = Lerp(smoothedTargetRpm_, t, Clamp01(10.0f * dt));
        rpmSmoothing_ = true;
        if (std::fabs(t - smoothedTargetRpm_) < 50.0f) {
            rpmSmoothing_ = false;
            shiftRequested_ = false;
        }
        return smoothedTargetRpm_;
    }
    smoothedTargetRpm_ = t;
    return smoothedTargetRpm_;
}

float BikeDrivetrain::ComputeEngineTorque(const Controls& controls) {
    if (-MinEngineRPM < engineRpm_ && engineRpm_ < MinEngineRPM + 20.0f) {
        frictionTorque_ = 0.0f;
    } else {
        frictionTorque_ = engineFriction + engineFriction * engineRpm_ * kRpmToRadPerSec;
    }
    inertiaTorque_ = rpmChangeRate_ * 30.0f;

    float throttle = controls.gasPressed ? 1.0f : 0.0f;
    if (controls.manualGears) {
        // The cut lies just below the ceiling set in UpdateEngineRpm, so an engine held there gets
        // no throttle: with a maximum of 12000 the ceiling is 11900 and the cut starts above
        // 11895.
        if (engineRpm_ > MaxEngineRPM - 105.0f || isShifting_) {
            throttle = 0.0f;
            // In the last gear the limiter is not raised, as there is no higher gear to shift to.
            if (hasRevLimiter && gearIndex_ < static_cast<int>(GearRatio.size()) - 1) revLimiterActive_ = true;
        }
        if (revLimiterActive_ && (!controls.gasPressed || controls.brakePressed || controls.inWheelie || isShifting_)) {
            revLimiterActive_ = false;
        }
    } else if (engineRpm_ > MaxEngineRPM - 5.0f || isShifting_) {
        throttle = 0.0f;
    }
    // With the throttle open the friction cancels out, leaving MaxEngineTorque less inertia; with
    // it closed, friction and inertia are what remains.
    return throttle * (MaxEngineTorque + frictionTorque_) - frictionTorque_ - inertiaTorque_;
}

}  // namespace game
