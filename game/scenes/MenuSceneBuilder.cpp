/*
 * Builds the menu by filling one shared MenuSceneContext and passing it by reference through a
 * fixed chain of part builders. The navigator, the home controller, the three canvases and the
 * touch blocker are set before the first part runs, so the parts can bind to them. What a part
 * adds to the context is there for the parts called after it.
 */
#include "game/scenes/MenuSceneBuilder.h"

#include "game/scenes/CrossPromoBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/MenuLayout.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {
namespace L = MenuLayout;
namespace N = MenuSceneTexts;
}  // namespace

void BuildMenuScene(engine::Scene&) {
    MenuSceneContext context;
    context.navigator = engine::Object::Create(N::kNavigatorObject)->AddComponent<MenuAnimationManager>();
    context.home = engine::Object::Create(N::kHomeControllerObject)->AddComponent<HomeController>();
    context.screens = UiParts::MakeCanvas(N::kScreensCanvas, L::kScreensSortingOrder)->rectTransform();
    context.overlays = UiParts::MakeCanvas(N::kOverlayCanvas, L::kOverlaySortingOrder)->rectTransform();
    context.transition = UiParts::MakeCanvas(N::kTransitionCanvas, L::kTransitionSortingOrder)->rectTransform();

    // Over every screen, catching every touch while an entrance or a reward fly-in holds it.
    engine::RectTransform* blocker = UiParts::Fill(*context.overlays, N::kEmptyPanel);
    UiParts::AddImage(blocker, L::kClear)->raycastTarget = true;
    // Starts off, as an active full-screen raycast target would swallow the touches meant for the
    // screens.
    blocker->gameObject()->SetActive(false);
    context.blocker = blocker->gameObject();
    context.navigator->emptyPanel = context.blocker;

    // Goes before the garage screens, because it fills the context's motorStands.
    BuildMenuShowroom(context);
    BuildHomeScreen(context);
    BuildSelectionScreens(context);
    BuildLevelList(context);
    BuildGarageScreens(context);
    BuildMenuOverlays(context);
    BuildMenuTransition(context);
    // The promotion of other games: its manager downloads the feed as the menu comes up.
    CrossPromoBuilder::Build();
}

}  // namespace game
