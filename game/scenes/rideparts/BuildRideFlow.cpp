// The ride flow (with the street lights it switches), the revive offer, the settings' ride part
// and the toasts.
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/menus/SettingsUIManager.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/resources/FlowTexts.h"
#include "game/resources/ReviveLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/ride/flow/GameUI.h"
#include "game/scenes/ReviveOfferBuilder.h"
#include "game/scenes/RideSceneParts.h"
#include "game/scenes/UiParts.h"

namespace game {

void BuildRideFlow(RideSceneContext& context) {
    engine::Object* flowObject = engine::Object::Create(RideSceneTexts::kFlowObject);
    auto* flow = flowObject->AddComponent<GameUI>();
    for (engine::Object* light : context.streetLights) flow->streetLights.emplace_back(light);
    flow->windEffect = context.wind;
    // It puts up the display's layout of on-screen controls that the control option chooses.
    auto* settings = flowObject->AddComponent<SettingsUIManager>();
    for (std::size_t i = 0; i < settings->controllersNew.size(); ++i) {
        const RideControlVariants& from = context.controls.layouts[i];
        ControllersObjs& to = settings->controllersNew[i];
        to.parentObj = from.parent;
        to.normal = from.normal;
        to.autoThrottle = from.autoThrottle;
        to.invert_Normal = from.invertNormal;
        to.invert_AutoThrottle = from.invertAutoThrottle;
    }
    settings->manualGearButton = context.controls.manualGearButtons;
    context.flow = flowObject;

    ReviveOfferBuilder::Build();
    UiParts::MakeCanvas(FlowTexts::kToastCanvas, ReviveLayout::kToastSortingOrder)->gameObject()->AddComponent<ToastManager>();
}

}  // namespace game
