#pragma once
// The settings screen. The menu and the ride both hold one; this part of it puts up the ride's
// on-screen control layout for the chosen control option and the manual gear button. The
// screen's toggles, marks and previews come with the menus.
// Works in: Awake (sets Instance).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/menus/ControllersObjs.h"

namespace game {

class SettingsUIManager : public engine::Component {
public:
    // The manager of the current scene, set when it is created.
    static inline engine::Ref<SettingsUIManager> Instance;

    // Control options 0..4 (buttons or handlebar, third or first person, tilt).
    static constexpr int kControlOptionCount = 5;

    // The ride's layouts: 0 buttons, 1 handlebar, 2 tilt.
    std::array<ControllersObjs, 3> controllersNew;
    engine::Ref<engine::Object> manualGearButton;

    // Hides every variant of every ride layout, then shows the variant that the throttle mode and
    // the steering inversion choose in the layout of this control option. An option outside
    // 0..4 leaves every variant hidden. The containers are not touched.
    void ShowRideControls(int option);
    // The manual gear button shows exactly when the gears are manual.
    void UpdateManualGearButton();

protected:
    void Awake() override;
};

}  // namespace game
