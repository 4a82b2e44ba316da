// The display (its canvas, widgets, panels, crash overlays and countdown, with the display
// manager), the results panel with the results manager, and the on-screen ride controls in the
// display's control area.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/ControlOptionTable.h"
#include "game/scenes/ResultsPanelBuilder.h"
#include "game/scenes/RideControlsBuilder.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/scenes/RideSceneParts.h"
#include "game/state/ControlSettings.h"
#include "game/state/StaticsAndConstants.h"

namespace game {

namespace {

// The variant of the control option's layout that the throttle mode and steering inversion choose.
void ShowControls(const RideControls& controls) {
    const int option = StaticsAndConstants::LoadControlOption();
    std::size_t layout = 0;
    for (const auto& row : ControlOptionTable::kRows) {
        if (row.option != option) continue;
        if (row.scheme == ControlScheme::Handlebar) layout = 1;
        if (row.scheme == ControlScheme::Tilt) layout = 2;
    }
    const RideControlVariants& v = controls.layouts[layout];
    const bool inverted = ControlSettings::steeringInversion == SteeringInversion::Invert;
    const bool manualThrottle = ControlSettings::throttleMode == ThrottleMode::Manual;
    engine::Object* shown = inverted ? (manualThrottle ? v.invertNormal : v.invertAutoThrottle)
                                     : (manualThrottle ? v.normal : v.autoThrottle);
    shown->SetActive(true);
    controls.manualGearButtons->SetActive(ControlSettings::gearMode == GearMode::Manual);
}

}  // namespace

void BuildHud(RideSceneContext& context) {
    const RideHud hud = RideHudBuilder::Build();
    ResultsPanelBuilder::Build();
    context.hudCanvas = hud.controlArea->transform().parent()->gameObject();
    context.controlArea = hud.controlArea;
    ShowControls(RideControlsBuilder::Build(*hud.controlArea));
}

}  // namespace game
