#pragma once
// What the builders of the menu scene share while the scene is built: the canvases, the
// navigator and the home controller that the screens' buttons call and that learn of the
// screens, and the touch blocker the entrances hold.
#include <vector>

namespace engine {
class Object;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class HomeController;
class MenuAnimationManager;

struct MenuSceneContext {
    MenuAnimationManager* navigator = nullptr;
    HomeController* home = nullptr;
    // The screens' canvas, the overlays' canvas (above it) and the transition's (above all).
    engine::RectTransform* screens = nullptr;
    engine::RectTransform* overlays = nullptr;
    engine::RectTransform* transition = nullptr;
    // The transparent full-screen blocker the entrances and the reward fly-in hold.
    engine::Object* blocker = nullptr;
    // BuildMenuShowroom: the stands the garage shows its bikes on.
    std::vector<engine::Transform*> motorStands;
};

}  // namespace game
