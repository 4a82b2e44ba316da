// Stand-in until the display exists: its canvas, scaled from the reference screen, that the
// pointer events reach.
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/resources/RideSceneLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildHud(RideSceneContext& context) {
    namespace Layout = RideSceneLayout;
    engine::Object* display = engine::Object::Create(RideSceneTexts::kHudCanvasObject);
    auto* canvas = display->AddComponent<engine::Canvas>();
    canvas->sortingOrder = Layout::kHudSortingOrder;
    auto* scaler = display->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Layout::kHudReferenceResolution;
    scaler->matchWidthOrHeight = Layout::kHudMatchWidthOrHeight;
    display->AddComponent<engine::GraphicRaycaster>();
    context.hudCanvas = display;
}

}  // namespace game
