// The ride flow (with the street lights it switches), the revive offer, the settings' ride part
// and the toasts.
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/menus/SettingsUIManager.h"
#include "game/menus/ToastManager.h"
#include "game/resources/FlowTexts.h"
#include "game/resources/ReviveLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/ride/GameUI.h"
#include "game/scenes/ReviveOfferBuilder.h"
#include "game/scenes/RideSceneParts.h"
#include "game/scenes/UiParts.h"

namespace game {

void BuildRideFlow(RideSceneContext& context) {
    engine::Object* flowObject = engine::Object::Create(RideSceneTexts::kFlowObject);
    auto* flow = flowObject->AddComponent<GameUI>();
    for (engine::Object* light : context.streetLights) flow->streetLights.emplace_back(light);
    // The ride's layouts of the on-screen controls join it when their builder exists.
    flowObject->AddComponent<SettingsUIManager>();
    context.flow = flowObject;

    ReviveOfferBuilder::Build();
    UiParts::MakeCanvas(FlowTexts::kToastCanvas, ReviveLayout::kToastSortingOrder)->gameObject()->AddComponent<ToastManager>();
}

}  // namespace game
