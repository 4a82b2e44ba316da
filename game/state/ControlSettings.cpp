#include "game/state/ControlSettings.h"

namespace game {

bool ControlSettings::CanShowControlHints() {
    return controlHintsAllowed && !controlHintsSuppressed && controlScheme == ControlScheme::Tilt &&
           throttleMode == ThrottleMode::Manual;
}

void ControlSettings::ResetToClassDefaults() {
    controlScheme = ControlScheme::Tilt;
    throttleMode = ThrottleMode::Manual;
    gearMode = GearMode::Auto;
    steeringInversion = SteeringInversion::Normal;
    controlHintsAllowed = true;
    controlHintsSuppressed = false;
    steeringSensitivity = 0.5f;
    tiltCalibration = 0.0f;
}

}  // namespace game
