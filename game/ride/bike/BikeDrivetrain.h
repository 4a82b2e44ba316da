#pragma once
// The bike's gearbox and engine: the gear, the shifting, the engine's revolutions and the torque
// that drives the bike, and the rev limiter of manual gears. Part of the bike (BikeController
// owns one and drives it once per frame); it reads nothing of the scene.
//
// The gear table and the engine's figures are scene values (the bike model sets them); the rest
// is the running state, which only the bike changes.
#include <vector>

namespace game {

class BikeController;

class BikeDrivetrain {
public:
    // --- the bike model's gearbox and engine ---
    // Shifting uses indices 2 and up; index 2 is first gear.
    std::vector<float> GearRatio;
    float MaxEngineRPM = 12000.0f;
    float MinEngineRPM = 1000.0f;
    float MaxEngineTorque = 120.0f;
    float accelerationGain = 30.0f;
    float engineFriction = 0.2f;
    float FinalGearRatio = 5.5f;
    float GearRpmRatio = 0.5f;
    float accelerationScale = 0.00017f;
    bool hasRevLimiter = true;

    // --- the running state ---
    // The displayed gear is gearIndex - 1.
    int gearIndex() const { return gearIndex_; }
    float engineRpm() const { return engineRpm_; }
    float engineTorque() const { return engineTorque_; }
    bool isShifting() const { return isShifting_; }
    bool revLimiterActive() const { return revLimiterActive_; }
    // The gear table's entry, 0 outside it.
    float GearRatioAt(int index) const;

    // Whether the riding model can drive on this gear table: at least three entries (first gear
    // is entry 2), every entry from the third on finite and above zero.
    static bool IsUsableGearTable(const std::vector<float>& ratios);

private:
    friend class BikeController;

    // What the engine hears from the rider this frame.
    struct Controls {
        bool manualGears = false;
        bool gasPressed = false;
        bool brakePressed = false;
        // A wheelie is popping or under way (it ends the rev limiter).
        bool inWheelie = false;
    };

    // First gear, the engine idling, no torque and no smoothing under way.
    void ResetRidingState();
    // Replaces an unusable gear table with the safe one and keeps the gear inside it; false when
    // the table was usable.
    bool ReplaceUnusableGearTable();
    // Shifts to a gear of the table: false when the index is outside it or already the gear
    // (the request still restarts the revolutions' smoothing). A shift locks the revolutions
    // until EndShift.
    bool ShiftToGear(int index);
    // The lock of a shift: true the first time it is asked for during a shift.
    bool TakeShiftLock();
    void EndShift();
    // The gear the automatic gearbox would choose at these wheel revolutions; 0 for none.
    int AutoGearFor(float wheelRpm) const;
    // The revolutions follow the wheel through the gear (not while shifting), then the torque.
    void UpdateEngineRpm(float wheelRpm, float dt, const Controls& controls);
    // After a crash at the finish: the engine winds down to idle.
    void WindDown(float dt);

    float ComputeTargetRpm(float wheelRpm, float dt);
    float ComputeEngineTorque(const Controls& controls);

    int gearIndex_ = 2;
    float engineRpm_ = 0.0f;
    float previousRpm_ = 0.0f;
    bool revLimiterActive_ = false;
    bool isShifting_ = false;
    bool shiftLockRunning_ = false;
    float inertiaTorque_ = 0.0f;
    float frictionTorque_ = 0.0f;
    float rpmChangeRate_ = 0.0f;
    float engineTorque_ = 0.0f;
    float smoothedTargetRpm_ = 0.0f;
    bool shiftRequested_ = false;
    bool rpmSmoothing_ = false;
};

}  // namespace game
