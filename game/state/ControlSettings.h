#pragma once
// How the player steers and controls the bike.
//
// The values below are the class defaults. Start-up runs every loader once, so a fresh
// installation starts with the loaders' defaults instead; those are written once, in SaveSystem.
#include "game/resources/GameTypes.h"

namespace game {

struct ControlSettings {
    static inline ControlScheme controlScheme = ControlScheme::Tilt;
    // Automatic throttle or throttle buttons.
    static inline ThrottleMode throttleMode = ThrottleMode::Manual;
    static inline GearMode gearMode = GearMode::Auto;
    static inline SteeringInversion steeringInversion = SteeringInversion::Normal;
    // Both set only by the loader; together they gate the in-ride control hints.
    static inline bool controlHintsAllowed = true;
    static inline bool controlHintsSuppressed = false;
    // Steering gain 0..1; the input scheme multiplies by steeringSensitivity * 4 + 3.
    static inline float steeringSensitivity = 0.5f;
    // Offset subtracted from the device's sideways acceleration when tilting; only the loader
    // sets it.
    static inline float tiltCalibration = 0.0f;

    // The control hints are shown only to players who tilt and use the throttle buttons, and
    // only while hints are allowed and not suppressed.
    static bool CanShowControlHints();

    // Puts every field back to the value above (tests).
    static void ResetToClassDefaults();
};

}  // namespace game
