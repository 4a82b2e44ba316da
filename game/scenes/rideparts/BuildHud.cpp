// The display (its canvas, widgets, panels, crash overlays and countdown, with the display
// manager), the results panel with the results manager, and the on-screen ride controls in the
// display's control area, flown in by the display's countdown.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/input/ControlButtonAnimation.h"
#include "game/scenes/ResultsPanelBuilder.h"
#include "game/scenes/RideControlsBuilder.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildHud(RideSceneContext& context) {
    const RideHud hud = RideHudBuilder::Build();
    ResultsPanelBuilder::Build();
    context.hudCanvas = hud.controlArea->transform().parent()->gameObject();
    context.controlArea = hud.controlArea;
    context.controls = RideControlsBuilder::Build(*hud.controlArea);
    hud.manager->controlButtonAnimation = context.controls.intro;
}

}  // namespace game
