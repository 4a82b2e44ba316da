#pragma once
// How the player steers and controls the bike.
//
// The values below are the class defaults. Start-up runs every loader once, so a fresh
// installation starts with the loaders' defaults instead; those are written once, in SaveSystem.
#include "game/resources/GameTypes.h"

namespace game {

// Every field of ControlSettings with its class default. A fresh record is the class defaults.
struct ControlSettingsValues {
    ControlScheme controlScheme = ControlScheme::Tilt;
    // Automatic throttle or throttle buttons.
    ThrottleMode throttleMode = ThrottleMode::Manual;
    GearMode gearMode = GearMode::Auto;
    SteeringInversion steeringInversion = SteeringInversion::Normal;
    // Both set only by the loader; together they gate the in-ride control hints.
    bool controlHintsAllowed = true;
    bool controlHintsSuppressed = false;
    // Steering gain 0..1; the input scheme multiplies by steeringSensitivity * 4 + 3.
    float steeringSensitivity = 0.5f;
    // Offset subtracted from the device's sideways acceleration when tilting; only the loader
    // sets it.
    float tiltCalibration = 0.0f;

    bool operator==(const ControlSettingsValues&) const = default;
};

// The record, and each of its fields under its own name: code reads and writes
// ControlSettings::controlScheme, a reset or a copy of the whole goes through `values`.
struct ControlSettings {
    static inline ControlSettingsValues values{};

    static inline auto& controlScheme = values.controlScheme;
    static inline auto& throttleMode = values.throttleMode;
    static inline auto& gearMode = values.gearMode;
    static inline auto& steeringInversion = values.steeringInversion;
    static inline auto& controlHintsAllowed = values.controlHintsAllowed;
    static inline auto& controlHintsSuppressed = values.controlHintsSuppressed;
    static inline auto& steeringSensitivity = values.steeringSensitivity;
    static inline auto& tiltCalibration = values.tiltCalibration;

    // The control hints are shown only to players who tilt and use the throttle buttons, and
    // only while hints are allowed and not suppressed.
    static bool CanShowControlHints();

    // Puts every field back to its class default (tests).
    static void ResetToClassDefaults() { values = {}; }
};

}  // namespace game
