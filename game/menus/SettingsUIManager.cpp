/*
 * Makes one variant of one on-screen layout visible by hiding all of them and then choosing in two
 * stages. The control option picks the layout through a table, and ControlSettings picks the
 * variant inside it. Those settings are read at the call, so a later change to them shows only
 * after another call.
 */
#include "game/menus/SettingsUIManager.h"

#include "game/state/ControlSettings.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

// The ride layout of each control option: buttons, handlebar, buttons, handlebar, tilt.
constexpr std::array<int, SettingsUIManager::kControlOptionCount> kLayoutOfOption = {0, 1, 0, 1, 2};

}  // namespace

void SettingsUIManager::Awake() { Instance = this; }

void SettingsUIManager::ShowRideControls(int option) {
    for (const ControllersObjs& layout : controllersNew) {
        SetActive(layout.normal, false);
        SetActive(layout.autoThrottle, false);
        SetActive(layout.invert_Normal, false);
        SetActive(layout.invert_AutoThrottle, false);
    }
    // Tested after the hiding loop but before the table lookup, which a bad option would index out
    // of range.
    if (option < 0 || option >= kControlOptionCount) return;

    // Option 3, for example, maps to layout 1; with inverted steering and manual throttle that
    // shows controllersNew[1].invert_Normal.
    const ControllersObjs& layout = controllersNew[kLayoutOfOption[option]];
    const bool inverted = ControlSettings::steeringInversion == SteeringInversion::Invert;
    const bool manualThrottle = ControlSettings::throttleMode == ThrottleMode::Manual;
    if (inverted) {
        SetActive(manualThrottle ? layout.invert_Normal : layout.invert_AutoThrottle, true);
    } else {
        SetActive(manualThrottle ? layout.normal : layout.autoThrottle, true);
    }
}

void SettingsUIManager::UpdateManualGearButton() {
    SetActive(manualGearButton, ControlSettings::gearMode == GearMode::Manual);
}

}  // namespace game
