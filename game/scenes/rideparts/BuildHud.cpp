// The display (its canvas, widgets, panels, crash overlays and countdown, with the display
// manager) and the results panel with the results manager. The on-screen ride controls go into
// the display's control area once they exist.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ResultsPanelBuilder.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildHud(RideSceneContext& context) {
    const RideHud hud = RideHudBuilder::Build();
    ResultsPanelBuilder::Build();
    context.hudCanvas = hud.controlArea->transform().parent()->gameObject();
    context.controlArea = hud.controlArea;
}

}  // namespace game
