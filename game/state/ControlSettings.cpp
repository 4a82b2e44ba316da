/*
 * Decides from the current settings record whether the in-ride control hints may appear.
 */
#include "game/state/ControlSettings.h"

namespace game {

bool ControlSettings::CanShowControlHints() {
    return controlHintsAllowed && !controlHintsSuppressed && controlScheme == ControlScheme::Tilt &&
           throttleMode == ThrottleMode::Manual;
}

}  // namespace game
